#!/usr/bin/env bash
# The trace table on a projector's screen of 1024 x 768 under openbox: no room beside the
# lesson, so F3 puts it in front of the lesson's screen panel, off the listing and the cells,
# and it stays in front while the lesson has the keyboard, also after a click on the lesson.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display 1024x768x24
start_window_manager
start_lesson --values 3,5,2,5,4

xdotool key F3
trace=$(timeout 20 xdotool search --sync --onlyvisible --name "Трассировочная таблица" |
    head -n 1) || fail "F3 showed no trace table"
[[ $(xdotool getwindowfocus) == "$window" ]] || fail "F3 took the keyboard from the lesson"

# The screen panel in the lesson's client area: 434, 311, 450 x 228.
read -r x y _ <<<"$(client_geometry "$window")"
expected_panel="$((x + 434)) $((y + 311))"
in_front() {
    local tx ty tw th
    read -r tx ty tw th <<<"$(frame_geometry "$trace")"
    echo "$tx $ty"
    # Below the cells, right of the listing, no lower than the screen panel.
    ((ty + th <= y + 311 + 228)) || echo "lower than the screen panel: $ty + $th"
}
expect "$expected_panel" in_front

# On top of the lesson in the window manager's stacking order, also once the lesson has
# been clicked (at line 3 of the listing, which changes nothing).
on_top() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk -v lesson="$(printf '0x%x' "$window")" \
        -v table="$(printf '0x%x' "$trace")" '{ for (i = 1; i <= NF; ++i) { if ($i == lesson) l = i; if ($i == table) t = i } }
        END { print (t > l ? "table on top" : "lesson on top") }'
}
expect "table on top" on_top
xdotool mousemove --window "$window" 100 70 click 1
expect "$(printf '%d' "$window")" xdotool getwindowfocus
sleep 0.3
expect "table on top" on_top

# The run's keys still work in the lesson, and the table follows.
xdotool key F5 F8
expect FFFF00 line_colour 7

close_and_check_exit
echo "trace in front: ok"
