#!/usr/bin/env bash
# A screen reader's view of the real program: through AT-SPI on the test's session bus,
# a cell's value and a button's enabled state, at rest and during an automatic run.
source "$(dirname "$0")/lib.sh"
start_display
start_accessibility_bus
start_lesson
check=$(dirname "$0")/atspi_check.py
/usr/bin/python3 "$check" idle
xdotool key F7
/usr/bin/python3 "$check" running
xdotool key F6
close_and_check_exit
echo "accessibility: ok"
