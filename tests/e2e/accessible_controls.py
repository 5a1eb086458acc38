"""Prints what a screen reader learns through AT-SPI about one window of a running program: the
window's role and name on the first line, then each control on it that takes the keyboard focus,
in the order of the accessibility tree, as "role<TAB>name", and for a control that holds text,
"<TAB>text" after it. Only what is on the screen counts: a closed drop-down list and its items
are left out.

Usage: accessible_controls.py PID WINDOW_TITLE
Waits up to 30 s for the program of process PID to show a window of that title on the
accessibility bus; exits with status 1 when it never does."""
import sys
import time

import pyatspi


def window_of(pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None or application.get_process_id() != pid:
            continue
        for window in application:
            if window is not None and window.name == title and showing(window):
                return window
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def focusable_controls(accessible):
    for child in accessible:
        if child is None or not showing(child):
            continue
        if child.getState().contains(pyatspi.STATE_FOCUSABLE):
            yield child
        yield from focusable_controls(child)


def describe(accessible):
    fields = [accessible.getRoleName(), accessible.name]
    text = text_of(accessible)
    if text is not None:
        fields.append(text)
    return "\t".join(fields)


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    deadline = time.monotonic() + 30
    window = window_of(pid, title)
    while window is None and time.monotonic() < deadline:
        time.sleep(0.2)
        window = window_of(pid, title)
    if window is None:
        print(f"no window titled {title!r} of process {pid} on the accessibility bus", file=sys.stderr)
        return 1
    print(describe(window))
    for control in focusable_controls(window):
        print(describe(control))
    return 0


if __name__ == "__main__":
    sys.exit(main())
