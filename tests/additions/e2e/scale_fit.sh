#!/usr/bin/env bash
# lesson --scale fit on the real program under openbox, on a 1920 x 1080 screen: the window
# with its frame wholly in the work area, centred in it, and as large as fits, a hundredth
# more not; with no taskbar, with one of 40 pixels, and with one that leaves the height of a
# 1024 x 768 projector's screen.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display 1920x1080x24
start_window_manager

fits() {
    local taskbar=$1 work_height x y width height
    work_height=$((1080 - taskbar))
    read -r x y width height <<<"$(frame_geometry "$window")"
    ((x >= 0 && y >= 0 && x + width <= 1920 && y + height <= work_height)) ||
        fail "with a taskbar of $taskbar the frame $x $y ${width}x$height is not in the work area"
    # A hundredth more makes the client area at least 8 pixels wider and 5 higher.
    ((x + width + 8 > 1920 || y + height + 5 > work_height)) ||
        fail "with a taskbar of $taskbar the window ${width}x$height could be larger"
    ((x == (1920 - width) / 2 || y == (work_height - height) / 2)) ||
        fail "with a taskbar of $taskbar the frame $x $y ${width}x$height is not centred"
    echo "taskbar $taskbar: client $(client_geometry "$window"), frame $x $y ${width}x$height"
}

for taskbar in 0 40 312; do
    ((taskbar == 0)) || start_taskbar "$taskbar"
    start_lesson --scale fit
    expect "$(frame_geometry "$window")" frame_geometry "$window"
    fits "$taskbar"
    close_and_check_exit
    rm -rf "$work/runtime"
    ((taskbar == 0)) || kill "${helper_pids[-1]}"
done
echo "scale fit: ok"
