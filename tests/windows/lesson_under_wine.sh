#!/usr/bin/env bash
# The real lesson.exe under Wine on a private Xvfb display (no window manager, so the X
# window is exactly the client area): placed once, centred with its frame, its title and
# size, a run by keys, Ctrl+C onto the Windows clipboard and on to X, the clipboard held by
# another program, F1's help, the trace table's width, and Alt+F4; then lesson.exe --scale
# fit; the lesson's program changed in the listing's editor (Ctrl+E) and copied; and
# lesson.exe --run of a program file.
# Arguments: lesson.exe, clipboard_tool.exe. WINEPREFIX names the prepared prefix.
source "$(dirname "$0")/lib.sh"
clipboard_tool=$2
: "${WINEPREFIX:?the Wine prefix (script/windows prepares it)}"
# A Windows path for a file of this test.
windows_path() { winepath -w "$1" 2>/dev/null; }

start_display
# Every placement of a window on the display, from its mapping on, as the X server reports it.
xev -root -event substructure >"$work/events" 2>/dev/null &
helper_pids+=("$!")
start_wine_lesson
sleep 1
# Where it stood when it was mapped, and wherever it went afterwards.
placements=$(awk -v id="$(printf '0x%x' "$window")" '
    /^[A-Za-z]/ { type = $1 }
    index($0, "window " id ", (") {
        match($0, /\([-0-9]+,[-0-9]+\)/); place = substr($0, RSTART + 1, RLENGTH - 2)
        if (mapped) print place }
    type == "MapNotify" && index($0, "window " id ",") { mapped = 1; print place }' "$work/events")
now=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x "," y}')
[[ $(sort -u <<<"$placements") == "$now" ]] ||
    fail "the window moved by itself after it was shown: $(echo $placements) then $now"
IFS=, read -r x y <<<"$now"
# Centred with its frame on the 1280 × 1024 screen: across, the frame's sides are alike;
# down, the title bar above the client area is taller than the border below it.
((x == (1280 - 885) / 2 || x == (1280 - 885 + 1) / 2)) || fail "not centred across: x = $x"
below=$((y - (1024 - 593) / 2))
((below > 5 && below < 40)) || fail "not centred with its frame: the client area is at y = $y"

title="Ввод и вывод одномерного массива, поиск максимального значения и его индекса в  массиве"
shown=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[[ $shown == "$title" ]] || fail "title is '$shown'"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[[ $size == 885x593 ]] || fail "client area is $size"

expect enabled button_state $start_button
xdotool key F5
expect FFFF00 line_colour 6
expect disabled button_state $start_button
for _ in $(seq 45); do xdotool key F8; sleep 0.05; done
expect FFFFFF line_colour 6
expect enabled button_state $start_button

write_listing "$work/listing"
{ echo 716; cat "$work/listing"; } >"$work/on-windows"

# The clipboard as a Windows program reads it: the size of the Unicode text, then the text.
windows_clipboard() {
    wine "$clipboard_tool" read >"$work/read" 2>/dev/null || true
    cmp -s "$work/on-windows" "$work/read" && echo listing || echo "$(head -c 80 "$work/read")"
}
# Wine's bridge hands the text to X with X's line ends: CR LF becomes LF there.
tr -d '\r' <"$work/listing" >"$work/listing-lf"
x_clipboard() {
    xclip -selection clipboard -o -target UTF8_STRING >"$work/x" 2>/dev/null || true
    cmp -s "$work/listing-lf" "$work/x" && echo listing || echo "different: $(wc -c <"$work/x") bytes"
}

xdotool key ctrl+c
expect listing windows_clipboard
expect listing x_clipboard

# Another program holds the clipboard open: Ctrl+C shows why in the error box, the run
# goes on behind it, and once the clipboard is free Ctrl+C copies again.
printf 'other' | xclip -selection clipboard -i
: >"$work/hold"
wine "$clipboard_tool" hold "$(windows_path "$work/release")" >"$work/hold" 2>&1 &
holder=$!
helper_pids+=("$holder")
expect holding cat "$work/hold"
xdotool key F7
expect FFFF00 line_colour 6
xdotool key ctrl+c
box=
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --classname lesson.exe | grep -vx "$window" | head -n 1) &&
        break
    sleep 0.1
done
[[ -n $box ]] || fail "no error box appeared"
expect FFFF00 line_colour 7
touch "$work/release"
wait "$holder" || fail "the program holding the clipboard failed"
# On Windows a message box copies its own text on Ctrl+C.
xdotool windowfocus --sync "$box"
xdotool key ctrl+c
box_text() {
    wine "$clipboard_tool" read 2>/dev/null | grep -o 'Cannot open clipboard: [^.]*[^ .]' | head -n 1
}
message=$(box_text)
[[ $message =~ ^Cannot\ open\ clipboard:\ .+ ]] || fail "the box says '$(wine "$clipboard_tool" read)'"
echo "the box says: $message"
xdotool key Return
xdotool windowfocus --sync "$window"
xdotool key F6
expect enabled button_state $start_button
xdotool key ctrl+c
expect listing windows_clipboard

# F1: the help "Справка" takes the keyboard, so Escape, which the lesson leaves alone,
# closes it; F1 opens it again, F1 again closes it and gives the keyboard back to the lesson,
# whose F5 starts a run. (Without a window manager Wine leaves X's focus where it was and
# hands the keys to the window that Windows has active: the keys tell which that is.)
help_shown() { xdotool search --onlyvisible --name "^Справка$" >/dev/null && echo shown || echo closed; }
for closing_key in Escape F1; do
    xdotool key F1
    find_window --name "^Справка$" >/dev/null ||
        fail "F1 showed no help"
    xdotool key "$closing_key"
    expect closed help_shown
done
xdotool key F5
expect disabled button_state $start_button
xdotool key F6
expect enabled button_state $start_button

# F3: the trace table, in Windows' own style, no wider than leaves room for it beside the
# lesson on a 1366-pixel screen with Windows 10's frames (8 pixels a side): 449 pixels.
xdotool key F3
trace=$(find_window --name "Трассировочная таблица") || fail "F3 showed no trace table"
read -r _ _ trace_width _ <<<"$(client_geometry "$trace")"
((trace_width <= 1366 - (885 + 16) - 16)) || fail "the trace table is $trace_width pixels wide"
echo "the trace table is $trace_width pixels wide"
expect "$window" xdotool getwindowfocus
close_by_alt_f4

# --scale fit: the window as large as the 1280 x 1024 screen lets it be with its frame (no
# taskbar here), wholly in view with room above for its title.
start_wine_lesson --scale fit
read -r x y width height <<<"$(client_geometry "$window")"
((x >= 0 && y >= 15 && x + width <= 1280 && y + height <= 1024)) ||
    fail "at --scale fit the window's client area is ${width}x$height at $x,$y"
((1024 - height <= 60 || 1280 - width <= 30)) ||
    fail "at --scale fit the window's client area is only ${width}x$height"
echo "--scale fit: ${width}x$height at $x,$y"
close_by_alt_f4

# "And with >=?": Ctrl+E, line 14's comparison changed in the editor, Ctrl+E again; the
# window that comes shows the changed program, and Ctrl+C copies it: one UTF-16 code unit,
# two bytes, more.
start_wine_lesson --values 3,5,2,5,4
change_to_greater_or_equal
lesson_window=$window
other_window() { xdotool search --onlyvisible --classname lesson.exe | grep -vx "$lesson_window" | head -n 1; }
for _ in $(seq 100); do
    window=$(other_window) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window && $window != "$lesson_window" ]] || fail "no window of the changed program"
xdotool windowfocus --sync "$window"
sed 's/if m\[x\] > m\[imax\]/if m[x] >= m[imax]/' "$work/listing" >"$work/changed"
{ echo 718; cat "$work/changed"; } >"$work/on-windows"
xdotool key ctrl+c
expect listing windows_clipboard
echo "Ctrl+E: the changed program is shown and copied"
close_by_alt_f4

# lesson.exe --run: the lesson's program from its file, with the draws of the array 3 5 2 5 4,
# prints what the compiled program prints.
cp "$(dirname "$0")/../../resources/lessons/lab1.pas" "$work/lab1.pas"
wine "$lesson" --run "$(windows_path "$work/lab1.pas")" --draws 1,3,0,3,2 >"$work/run" 2>"$work/run-errors" ||
    fail "lesson.exe --run failed: $(cat "$work/run-errors")"
printf '    3    5    2    5    4\nМаксимум = 5\nЕго индекс = 2\n' >"$work/run-expected"
tr -d '\r' <"$work/run" | cmp -s - "$work/run-expected" ||
    fail "lesson.exe --run printed: $(od -c "$work/run" | head -n 5)"
echo "lesson.exe --run: the program's output, $(wc -c <"$work/run") bytes"
echo "lesson under wine: ok"
