#!/usr/bin/env bash
# The exercise mode on the real program: F9, F5, a right and a wrong prediction clicked
# on the listing, one typed with the keyboard, the score as a screen reader reads it, and
# the rest of the run by F8.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display
start_accessibility_bus
start_lesson
check=$(dirname "$0")/../../e2e/atspi_check.py

# Listing line k, clicked in the middle of its own rows.
click_line() { xdotool mousemove --window "$window" 200 $((26 + 30 * ($1 - 2) + 15)) click 1; }

xdotool key F9
/usr/bin/python3 "$check" named "Прогноз: 0 из 0"
xdotool key F5
expect FFFF00 line_colour 6
click_line 7
expect FFFF00 line_colour 7
click_line 9
# The wrong guess, line 9, flashes light red for 600 ms and turns white again.
expect FFB0B0 line_colour 9
expect FFFF00 line_colour 8
expect FFFFFF line_colour 9
/usr/bin/python3 "$check" named "Прогноз: 1 из 2"
# Line 7 comes next, typed with its number and Enter.
xdotool key 7 Return
expect FFFF00 line_colour 7
/usr/bin/python3 "$check" named "Прогноз: 2 из 3"

for _ in $(seq 45); do xdotool key F8; sleep 0.02; done
expect FFFFFF line_colour 8
expect enabled button_state $start_button
/usr/bin/python3 "$check" named "Прогноз: 2 из 3"
close_and_check_exit
echo "exercise: ok"
