#!/usr/bin/env bash
# The real program under X: its title and client area, a run clicked through by mouse,
# and the close box ending it with exit code 0.
source "$(dirname "$0")/lib.sh"
start_display
start_lesson

title="Ввод и вывод одномерного массива, поиск максимального значения и его индекса в  массиве"
[[ $("$xhelper" title "$window") == "$title" ]] || fail "title is '$("$xhelper" title "$window")'"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[[ $size == 885x593 ]] || fail "client area is $size"

expect enabled button_state $start_button
expect disabled button_state $next_button
xdotool mousemove --window "$window" 49 567 click 1
expect FFFF00 line_colour 6
expect disabled button_state $start_button
expect enabled button_state $next_button

# A run takes at most 40 steps; the presses after its end meet a disabled button.
xdotool mousemove --window "$window" 127 567 click --repeat 45 --delay 40 1
expect FFFFFF line_colour 6
expect enabled button_state $start_button
expect disabled button_state $next_button

close_and_check_exit
echo "manual run: ok"
