#!/usr/bin/env bash
# lesson --scale 2 on the real program: the window is 1770 × 1186 device pixels, and it
# shows exactly what QT_SCALE_FACTOR=2 shows (the buttons' double-size pictures among
# it, as tst_projector checks for the variable).
source "$(dirname "$0")/../../e2e/lib.sh"
start_display

# The window's size and the fingerprint of its picture at rest.
seen() {
    local geometry
    geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    echo "$geometry $("$xhelper" picture "$window")"
}

start_lesson --scale 2
sleep 0.5
by_option=$(seen)
[[ $by_option == "1770x1186 "* ]] || fail "at --scale 2 the window is ${by_option%% *}"
close_and_check_exit
rm -rf "$work/runtime"

QT_SCALE_FACTOR=2 start_lesson
sleep 0.5
by_variable=$(seen)
[[ $by_option == "$by_variable" ]] || fail "--scale 2 shows $by_option, QT_SCALE_FACTOR=2 $by_variable"
close_and_check_exit
echo "scale: ok"
