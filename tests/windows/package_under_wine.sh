#!/usr/bin/env bash
# The package as a teacher meets it: unzipped into a new folder, started in a Wine prefix
# made for this test alone (with Tahoma, as Windows has it), a lesson run by keys, and
# Alt+F4. Argument: the zip. LESSON_WINE_FONTS names the folder with the Tahoma faces.
source "$(dirname "$0")/../e2e/lib.sh"
zip=$1
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$work/unzipped"
unzip -q "$zip" -d "$work/unzipped"
lesson=$(find "$work/unzipped" -name lesson.exe)
[[ -n $lesson ]] || fail "the package holds no lesson.exe"

start_display
wineserver -k 2>/dev/null || true
wineboot -i >/dev/null 2>&1
wineserver -w
cp "${LESSON_WINE_FONTS:?the Tahoma faces (script/windows makes them)}"/tahoma*.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"

wine "$lesson" >"$work/stdout" 2>"$work/stderr" &
app_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --classname lesson.exe | head -n 1) ||
    fail "no window appeared"
xdotool windowfocus --sync "$window"
pixel() {
    import -window "$window" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | head -n 1
}
xdotool key F5
expect FFFF00 line_colour 6
xdotool key F8 F8
expect FFFF00 line_colour 8
xdotool key F6
expect FFFFFF line_colour 8

xdotool key alt+F4
code=0
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
wait "$app_pid" || code=$?
app_pid=
((code == 0)) || fail "exit code $code"
wineserver -k 2>/dev/null || true
echo "package under wine: ok"
