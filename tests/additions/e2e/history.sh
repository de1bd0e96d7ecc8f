#!/usr/bin/env bash
# The run's history on the real program: F5, eight F8, two F4 and two F8 bring back the
# very picture the window showed after the eight F8; the trace table of F3, its copy read
# back through the clipboard byte for byte, the keyboard left with the lesson by F3 and the
# run keys working in the table; the lesson closed while the table is open ends the
# program cleanly.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display
start_window_manager
start_lesson --values 3,5,2,4,5

xdotool key F5
for _ in $(seq 8); do xdotool key F8; sleep 0.05; done
# The ninth step writes m[4] on line 8.
expect FFFF00 line_colour 8
after_nine=$(settled_picture)
# Back to the eighth step, the loop's head, and to the seventh, the write of m[3].
xdotool key F4
expect FFFF00 line_colour 7
xdotool key F4
expect FFFF00 line_colour 8
[[ $(picture) != "$after_nine" ]] || fail "two steps back left the picture as it was"
xdotool key F8 F8
expect "$after_nine" picture

xdotool key F3
trace=$(timeout 20 xdotool search --sync --onlyvisible --name "Трассировочная таблица" |
    head -n 1) || fail "F3 showed no trace table"
# The lesson keeps the keyboard.
[[ $(xdotool getwindowfocus) == "$window" ]] || fail "F3 took the keyboard from the lesson"
xdotool windowfocus --sync "$trace"
xdotool key ctrl+c
printf '%s\r\n' $'Шаг\tСтрока\tx\tm[1]\tm[2]\tm[3]\tm[4]\tm[5]\timax\tВывод' \
    $'1\t6\t?!\t?!\t?!\t?!\t?!\t?!\t?!\t' $'2\t7\t1\t?!\t?!\t?!\t?!\t?!\t?!\t' \
    $'3\t8\t1\t3\t?!\t?!\t?!\t?!\t?!\t' $'4\t7\t2\t3\t?!\t?!\t?!\t?!\t?!\t' \
    $'5\t8\t2\t3\t5\t?!\t?!\t?!\t?!\t' $'6\t7\t3\t3\t5\t?!\t?!\t?!\t?!\t' \
    $'7\t8\t3\t3\t5\t2\t?!\t?!\t?!\t' $'8\t7\t4\t3\t5\t2\t?!\t?!\t?!\t' \
    $'9\t8\t4\t3\t5\t2\t4\t?!\t?!\t' >"$work/expected"
copied() { xclip -selection clipboard -o -target UTF8_STRING 2>/dev/null | sha256sum; }
expect "$(sha256sum <"$work/expected")" copied
# The lesson's keys work with the table in front.
xdotool key F4
expect FFFF00 line_colour 7

close_and_check_exit
echo "history: ok"
