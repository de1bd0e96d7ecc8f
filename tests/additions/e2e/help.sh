#!/usr/bin/env bash
# Help on F1 on the real program under openbox: the window "Справка" opens with the
# keyboard, a screen reader finds its table and lines, F1 again or Escape closes it, and the
# lesson has the keyboard back and shows what it showed, in the middle of a run.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display
start_window_manager
start_accessibility_bus
start_lesson --values 3,5,2,5,4
check=$(dirname "$0")/../../e2e/atspi_check.py

xdotool key F5 F8 F8
expect FFFF00 line_colour 8
before=$(settled_picture)
for closing in F1 Escape; do
    xdotool key F1
    help=$(timeout 20 xdotool search --sync --onlyvisible --name "^Справка$" | head -n 1) ||
        fail "F1 showed no help"
    expect "$help" xdotool getwindowfocus
    for heard in "Клавиши" "F5" "Start: новое выполнение, шаг за шагом" "1 … 18, Enter"; do
        /usr/bin/python3 "$check" named "$heard"
    done
    xdotool key "$closing"
    gone() { xdotool search --onlyvisible --name "^Справка$" >/dev/null && echo open || echo closed; }
    expect closed gone
    expect "$window" xdotool getwindowfocus
    [[ $(settled_picture) == "$before" ]] || fail "the lesson changed behind the help ($closing)"
done
# The run goes on.
xdotool key F8
expect FFFF00 line_colour 7

close_and_check_exit
echo "help: ok"
