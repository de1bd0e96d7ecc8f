#!/usr/bin/env bash
# Real X key events to the real program: F5, F8, F6 drive a run; Ctrl+C puts the
# listing on the clipboard byte for byte, also with a Russian layout active, alone or
# beside a Latin one.
source "$(dirname "$0")/lib.sh"
start_display
setxkbmap -layout us
start_lesson

xdotool key F5
expect FFFF00 line_colour 6
xdotool key F8 F8
expect FFFF00 line_colour 8
expect FFFFFF line_colour 6
xdotool key F8
expect FFFF00 line_colour 7
xdotool key F6
expect FFFFFF line_colour 7
expect enabled button_state $start_button
xdotool key F8
expect FFFFFF line_colour 7

write_listing "$work/listing"

clipboard() { xclip -selection clipboard -o -target UTF8_STRING 2>/dev/null >"$work/copied" || true; }
copied_matches() {
    clipboard
    cmp -s "$work/listing" "$work/copied" && echo same || echo different
}

xdotool key ctrl+c
expect same copied_matches

# With the layouts us and ru and the Russian group active, the physical C key (code 54)
# types a Cyrillic letter, and Ctrl with it still copies.
printf 'other' | xclip -selection clipboard -i
expect different copied_matches
setxkbmap -layout us,ru
"$xhelper" lock-group 1
[[ $("$xhelper" group) == 1 ]] || fail "the Russian group is not active"
[[ $("$xhelper" group) == 1 ]] || fail "the Russian group did not stay active"
"$xhelper" ctrl-key 54
expect same copied_matches

# With the Russian layout alone there is no Latin group to fall back on: the key's place
# on the keyboard still makes it Ctrl+C.
printf 'other' | xclip -selection clipboard -i
expect different copied_matches
setxkbmap -layout ru
"$xhelper" lock-group 0
[[ $("$xhelper" group) == 0 ]] || fail "the Russian layout is not the only group"
"$xhelper" ctrl-key 54
expect same copied_matches
# And the key beside it (V, code 55) copies nothing.
printf 'other' | xclip -selection clipboard -i
"$xhelper" ctrl-key 55
sleep 0.5
expect different copied_matches

close_and_check_exit
echo "keys and copy: ok"
