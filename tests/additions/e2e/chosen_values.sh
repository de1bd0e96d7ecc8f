#!/usr/bin/env bash
# A lab's shared lesson on the real program: started with --values 3,5,2,5,4, a whole run
# by F8, and the screen's text as a screen reader reads it: the first index of the
# maximum, 2, not 4.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display
start_accessibility_bus
start_lesson --values 3,5,2,5,4

xdotool key F5
for _ in $(seq 40); do xdotool key F8; sleep 0.02; done
expect enabled button_state $start_button
/usr/bin/python3 "$(dirname "$0")/../../e2e/atspi_check.py" screen \
    $'    3    5    2    5    4\nМаксимум = 5\nЕго индекс = 2\nПрограмма закончена...'
close_and_check_exit
echo "chosen values: ok"
