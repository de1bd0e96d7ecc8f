#!/usr/bin/env bash
# Under a real window manager (openbox, which frames windows and says how through
# _NET_FRAME_EXTENTS), the window stands centred on the desktop with its frame.
source "$(dirname "$0")/lib.sh"
start_display
start_window_manager
start_lesson

# The frame as the window manager gives it: the client's place less the frame's extents.
frame() {
    local extents left right top bottom x y w h
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n $extents ]] || { echo "no frame extents"; return; }
    IFS=, read -r left right top bottom <<<"$extents"
    eval "$(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}
             /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
centred() {
    local left top width height
    read -r left top width height <<<"$(frame)"
    [[ $left =~ ^-?[0-9]+$ ]] || { echo "frame unknown: $left $top"; return; }
    local want_left=$(((1280 - width) / 2)) want_top=$(((1024 - height) / 2))
    if ((${left#-} - want_left <= 1 && want_left - left <= 1 && top - want_top <= 1 &&
        want_top - top <= 1)); then
        echo centred
    else
        echo "frame at $left,$top size ${width}x$height, centred would be $want_left,$want_top"
    fi
}
expect centred centred
read -r _ _ _ frame_height <<<"$(frame)"
((frame_height > 593)) || fail "openbox put no title bar on the window"
# Centred once: it stays where it is.
sleep 1
expect centred centred

close_and_check_exit
echo "window manager: ok"
