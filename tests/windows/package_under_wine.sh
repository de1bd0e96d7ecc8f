#!/usr/bin/env bash
# The package as a teacher meets it: unzipped into a new folder, started in a Wine prefix
# made for this test alone (with Tahoma, as Windows has it), a lesson run by keys, and
# Alt+F4. Argument: the zip. LESSON_WINE_FONTS names the folder with the Tahoma faces.
source "$(dirname "$0")/lib.sh"
zip=$1
export WINEPREFIX=$work/prefix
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

start_wine_lesson
xdotool key F5
expect FFFF00 line_colour 6
xdotool key F8 F8
expect FFFF00 line_colour 8
xdotool key F6
expect FFFFFF line_colour 8

close_by_alt_f4
echo "package under wine: ok"
