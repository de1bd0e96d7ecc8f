#!/usr/bin/env bash
# lesson --scale 2 on the real program: the window is 1770 × 1186 device pixels, and it
# shows exactly what QT_SCALE_FACTOR=2 shows (the buttons' double-size pictures among
# it, as tst_projector checks for the variable).
source "$(dirname "$0")/../../e2e/lib.sh"
# A screen that holds the whole window, so that its picture can be read back.
start_display 1920x1200x24

# The fingerprint of the window's picture at rest, with its size, once it is drawn: line 6
# white at twice its place.
seen() {
    expect FFFFFF pixel 12 $((2 * (26 + 30 * 4 + 10)))
    settled_picture
}

start_lesson --scale 2
by_option=$(seen)
[[ $by_option == "1770x1186 "* ]] || fail "at --scale 2 the window is ${by_option%% *}"
close_and_check_exit
rm -rf "$work/runtime"

QT_SCALE_FACTOR=2 start_lesson
by_variable=$(seen)
[[ $by_option == "$by_variable" ]] || fail "--scale 2 shows $by_option, QT_SCALE_FACTOR=2 $by_variable"
close_and_check_exit
echo "scale: ok"
