#!/usr/bin/python3
"""Arms the alarm clock through the accessibility tree (AT-SPI), as a screen reader's user could,
where no input can be sent to its windows: ticks the check box named CHECK_BOX, types a moment a
few seconds ahead into the first six combo boxes (the alarm moment's boxes, in the order of the
design) and presses the button named START, provided 2.5 s are left before the moment comes;
else types a moment further ahead. The controls are found before the clock is read, so a slow
accessibility tree does not eat into the lead.

Usage: arm_alarm_atspi.py APPLICATION CHECK_BOX START
Prints "armed for SECONDS", the moment in seconds since 1970-01-01 00:00:00 UTC, on its last
line; exits 1 when the application or a control cannot be found within 30 s, or when typing the
moment never finished in time."""
import sys
import time

import pyatspi

LEAST_LEFT = 2.5
FIRST_LEAD = 5
ATTEMPTS = 3


def fail(message):
    print("arm_alarm_atspi: " + message, file=sys.stderr)
    sys.exit(1)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(name):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    fail("no application named %r in the accessibility tree" % name)


def controls(app, role):
    return [node for node in descendants(app) if node.getRole() == role]


def named(app, role, name):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for node in controls(app, role):
            if node.name == name:
                return node
        time.sleep(0.5)
    fail("no %s named %r" % (role, name))


def press(node):
    action = node.queryAction()
    if action.nActions < 1:
        fail("%r has no action" % node.name)
    action.doAction(0)


def editable_text(box):
    for node in [box] + list(descendants(box)):
        try:
            return node.queryEditableText()
        except NotImplementedError:
            continue
    fail("combo box %r holds no editable text" % box.name)


def fields(moment):
    local = time.localtime(moment)
    return [str(n) for n in (local.tm_year, local.tm_mon, local.tm_mday,
                             local.tm_hour, local.tm_min, local.tm_sec)]


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    app_name, check_box, start = sys.argv[1:4]
    app = application(app_name)
    check = named(app, pyatspi.ROLE_CHECK_BOX, check_box)
    button = named(app, pyatspi.ROLE_PUSH_BUTTON, start)
    boxes = controls(app, pyatspi.ROLE_COMBO_BOX)[:6]
    if len(boxes) < 6:
        fail("only %d combo boxes" % len(boxes))
    texts = [editable_text(box) for box in boxes]
    press(check)
    lead = FIRST_LEAD
    for _ in range(ATTEMPTS):
        moment = int(time.time()) + 1 + lead
        typed = fields(moment)
        for text, field in zip(texts, typed):
            text.setTextContents(field)
        if time.time() <= moment - LEAST_LEFT:
            press(button)
            print("ticked %s, typed %s, pressed %s" % (check_box, " ".join(typed), start))
            print("armed for %d" % moment)
            return
        lead *= 2
    fail("typing the alarm moment never finished %.1f s before it (last lead %d s)" % (LEAST_LEFT, lead))


main()
