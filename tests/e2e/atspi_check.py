"""Reads the lesson window through AT-SPI, as a screen reader does, during a run.

Arguments: the xdotool-driven steps are done by the calling script; this prints what it
finds and exits non-zero on a mismatch.
  atspi_check.py idle|running
  atspi_check.py named TEXT     waits for an object named TEXT (the exercise mode's score)
  atspi_check.py screen TEXT    waits for the screen to hold TEXT, its lines joined by LF
"""
import sys
import time

import pyatspi


def find_application():
    for _ in range(100):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "lesson":
                return application
        time.sleep(0.1)
    sys.exit("FAIL: the program is not on the accessibility bus")


def find(root, name):
    # What a screen reader meets: a window put away (the lesson's, while another program's
    # is shown) keeps its objects, hidden.
    found = pyatspi.findDescendant(
        root, lambda node: node is not None and node.name == name and
        node.getState().contains(pyatspi.STATE_SHOWING))
    if found is None:
        sys.exit("FAIL: no accessible object named %r" % name)
    return found


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def expect(what, actual, expected):
    if actual != expected:
        sys.exit("FAIL: %s is %r, expected %r" % (what, actual, expected))
    print("%s: %r" % (what, actual))


TITLE = ("Ввод и вывод одномерного массива, поиск максимального значения и его индекса в"
         "  массиве")

state = sys.argv[1]
application = find_application()
if state == "named":
    deadline = time.time() + 5
    while time.time() < deadline:
        if pyatspi.findDescendant(application, lambda node: node is not None and
                                  node.name == sys.argv[2]) is not None:
            print("named: %r" % sys.argv[2])
            sys.exit(0)
        time.sleep(0.1)
    sys.exit("FAIL: no accessible object named %r" % sys.argv[2])
if state == "screen":
    text = find(application, "Экран").queryText()
    deadline = time.time() + 5
    while text.getText(0, -1) != sys.argv[2] and time.time() < deadline:
        time.sleep(0.1)
    expect("the screen", text.getText(0, -1), sys.argv[2])
    sys.exit(0)
window = application.getChildAtIndex(0)
expect("the window's role", window.getRoleName(), "frame")
expect("the window's name", window.name, TITLE)
cell = find(application, "m[1]")
start = find(application, "Start")
line = find(application, "Строка 6: randomize;")
expect("Start's description", start.description, "Начать пошаговое выполнение, клавиша F5")
if state == "idle":
    expect("m[1]", cell.description, "?!")
    expect("Start enabled", enabled(start), True)
    expect("line 6", line.description, "")
else:
    deadline = time.time() + 10
    while cell.description == "?!" and time.time() < deadline:
        time.sleep(0.1)
    expect("m[1] holds a value from 2 to 5", cell.description in ("2", "3", "4", "5"), True)
    expect("Start enabled", enabled(start), False)
    expect("Stop enabled", enabled(find(application, "Stop")), True)
