#!/usr/bin/env bash
# The trace table on a laptop's screen, 1366 x 768 with a taskbar, under openbox: F3 moves
# the lesson aside and puts the table beside it, both wholly in the work area and apart;
# closing the table brings the lesson back. A lesson moved by hand while the table is open
# stays where it was put, and so does a table moved by hand, when F3 shows it again.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display 1366x768x24
start_window_manager
start_taskbar 40
start_lesson --values 3,5,2,5,4

# Whether two frames, "X Y WIDTH HEIGHT", stand wholly in the work area and apart.
apart() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    ((ax >= 0 && ay >= 0 && ax + aw <= 1366 && ay + ah <= 728)) || return 1
    ((bx >= 0 && by >= 0 && bx + bw <= 1366 && by + bh <= 728)) || return 1
    ((ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay))
}
# Prints "apart" once the lesson has moved from where it stood and stands apart from the table.
arrangement() {
    local lesson table
    lesson=$(frame_geometry "$window")
    table=$(frame_geometry "$trace")
    if [[ $lesson != "$1" ]] && apart "$lesson" "$table"; then echo apart; else echo "$lesson | $table"; fi
}
open_table() {
    xdotool windowfocus --sync "$window" key F3
    trace=$(timeout 20 xdotool search --sync --onlyvisible --name "Трассировочная таблица" |
        head -n 1) || fail "F3 showed no trace table"
}
close_table() {
    "$xhelper" close "$trace"
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "Трассировочная таблица" >/dev/null || return 0
        sleep 0.1
    done
    fail "the trace table did not close"
}

expect "$(frame_geometry "$window")" frame_geometry "$window"
home=$(frame_geometry "$window")
home_client=$(client_geometry "$window" | cut -d' ' -f1,2)
open_table
expect apart arrangement "$home"
echo "1366 x 768: the lesson at $home moved to $(frame_geometry "$window"), the table at $(frame_geometry "$trace")"
close_table
expect "$home" frame_geometry "$window"

# The lesson moved by hand while the table is open.
open_table
expect apart arrangement "$home"
xdotool windowmove "$window" 10 20
by_hand=$(frame_geometry "$window")
expect "$by_hand" frame_geometry "$window"
[[ $by_hand != "$home" ]] || fail "the lesson did not move by hand"
close_table
sleep 0.5
[[ $(frame_geometry "$window") == "$by_hand" ]] ||
    fail "the lesson moved by hand went to $(frame_geometry "$window") when the table closed"

# The table moved by hand, from the lesson put back where it started (xdotool places the
# client area).
xdotool windowmove "$window" $home_client
expect "$home" frame_geometry "$window"
open_table
expect apart arrangement "$home"
xdotool windowmove "$trace" 200 100
table_by_hand=$(frame_geometry "$trace")
expect "$table_by_hand" frame_geometry "$trace"
close_table
expect "$home" frame_geometry "$window"
open_table
sleep 0.5
[[ $(frame_geometry "$trace") == "$table_by_hand" ]] ||
    fail "F3 showed the table moved by hand at $(frame_geometry "$trace"), not $table_by_hand"
[[ $(frame_geometry "$window") == "$home" ]] || fail "the lesson moved aside for a table moved by hand"

close_and_check_exit
echo "trace beside: ok"
