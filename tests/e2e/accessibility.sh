#!/usr/bin/env bash
# A screen reader's view of the real program: through AT-SPI on the test's session bus,
# a cell's value and a button's enabled state, at rest and during an automatic run.
source "$(dirname "$0")/lib.sh"
start_display
# The accessibility bus launcher: in a process group of its own, so that its bus and
# registry end with it; away from the test's output, which they would otherwise hold
# open; and off the X display, since programs find the bus through the session bus, and
# with the launcher on the display the program now and then could not connect to it.
env -u DISPLAY setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
helper_pids+=("-$!")
# The screen reader is this test; the program is told that one listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_lesson
check=$(dirname "$0")/atspi_check.py
/usr/bin/python3 "$check" idle
xdotool key F7
/usr/bin/python3 "$check" running
xdotool key F6
close_and_check_exit
echo "accessibility: ok"
