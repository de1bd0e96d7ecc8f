#!/usr/bin/env bash
# The teacher's question on the real program, "and with >=?": Ctrl+E, the comparison of
# line 14 changed in the listing's editor, Ctrl+E again; the window that comes shows the
# changed program, copies it with Ctrl+C, and its run finds the last index of the maximum,
# 4, as a screen reader reads the screen. Ctrl+U brings back the lesson's own window.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display
start_window_manager
start_accessibility_bus
start_lesson --values 3,5,2,5,4

change_to_greater_or_equal
edited=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) ||
    fail "no window after the change"
[[ $edited != "$window" ]] || fail "the lesson's own window still shows"
window=$edited
xdotool windowfocus --sync "$window"

write_listing "$work/lesson"
sed 's/if m\[x\] > m\[imax\]/if m[x] >= m[imax]/' "$work/lesson" >"$work/expected"
xdotool key ctrl+c
copied() { xclip -selection clipboard -o -target UTF8_STRING 2>/dev/null | sha256sum; }
expect "$(sha256sum <"$work/expected")" copied

xdotool key F5
for _ in $(seq 45); do xdotool key F8; sleep 0.02; done
expect enabled button_state $start_button
/usr/bin/python3 "$(dirname "$0")/../../e2e/atspi_check.py" screen \
    $'    3    5    2    5    4\nМаксимум = 5\nЕго индекс = 4\nПрограмма закончена...'

xdotool key ctrl+u
lesson=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) ||
    fail "no window after Ctrl+U"
[[ $lesson != "$window" ]] || fail "Ctrl+U left the changed program's window"
window=$lesson
close_and_check_exit
echo "edit program: ok"
