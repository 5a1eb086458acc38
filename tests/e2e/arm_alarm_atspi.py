#!/usr/bin/python3
"""Arms the alarm clock through the accessibility tree (AT-SPI), as a screen reader's user could,
where no input can be sent to its windows: ticks the check box named CHECK_BOX, types the moment
into the first six combo boxes (the alarm moment's boxes, in the order of the design) and presses
the button named START.

Usage: arm_alarm_atspi.py APPLICATION CHECK_BOX START YEAR MONTH DAY HOUR MINUTE SECOND
Prints what it did; exits 1 when the application or a control cannot be found within 30 s."""
import sys
import time

import pyatspi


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


def type_into(box, text):
    for node in [box] + list(descendants(box)):
        try:
            node.queryEditableText().setTextContents(text)
            return
        except NotImplementedError:
            continue
    fail("combo box %r holds no editable text" % box.name)


def main():
    if len(sys.argv) != 10:
        fail(__doc__)
    app_name, check_box, start = sys.argv[1:4]
    moment = sys.argv[4:]
    app = application(app_name)
    press(named(app, pyatspi.ROLE_CHECK_BOX, check_box))
    boxes = controls(app, pyatspi.ROLE_COMBO_BOX)[:6]
    if len(boxes) < 6:
        fail("only %d combo boxes" % len(boxes))
    for box, text in zip(boxes, moment):
        type_into(box, text)
    press(named(app, pyatspi.ROLE_PUSH_BUTTON, start))
    print("ticked %s, typed %s, pressed %s" % (check_box, " ".join(moment), start))


main()
