#!/usr/bin/env bash
# The installer as school IT runs it, in a Wine prefix made for this test alone: a 64-bit
# program, whose /S installs the lesson for all users under Program Files, with the two
# Start-menu entries and the uninstaller's entry in "Programs and Features" (name,
# version, icon, the silent uninstall); the entries start the lesson, the projector's
# larger; the uninstaller's /S takes away every file and folder, both entries and the
# registry key, and after a restart nothing of it is left on drive C or in the registry.
# Arguments: the installer, the version. LESSON_WINE_FONTS names the folder with the
# Tahoma faces.
source "$(dirname "$0")/lib.sh"
setup=$1
version=$2
# Made for 64-bit Windows, it runs under wine64.
[[ $(file -b "$setup") == "PE32+ executable (GUI) x86-64"* ]] ||
    fail "the installer is not a 64-bit program: $(file -b "$setup")"
# A Russian Windows, as the schools have: Wine writes a shortcut's target in the ANSI code
# page alone (Windows writes it in Unicode too), and only 1251 holds the folder's name.
mkdir "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" || fail "no Russian locale for Wine"
export LOCPATH=$work/locale
# For the programs started from here (this shell looks for the locale in the system's folder).
export LC_ALL=ru_RU.UTF-8 2>/dev/null
export WINEPREFIX=$work/prefix
# Wine would also put the Start-menu entries into this machine's own menu.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
start_display
wineserver -k 2>/dev/null || true
wineboot -i >/dev/null 2>&1
wineserver -w
# Tahoma as Windows has it: with Wine's own the window takes the size of another text height.
cp "${LESSON_WINE_FONTS:?the Tahoma faces (script/windows makes them)}"/tahoma*.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"

program="$WINEPREFIX/drive_c/Program Files/Массив по шагам"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lesson'
# Every file and folder on drive C, and the registry's lines that name the program or its
# folder (Wine's registry files spell "Массив" with escapes).
files() { (cd "$WINEPREFIX/drive_c" && find . | sort); }
registry_traces() {
    grep -h -i -e 'lesson' -e '\\x41c\\x430\\x441\\x441\\x438\\x432' "$WINEPREFIX"/*.reg || true
}
files_before=$(files)
registry_before=$(registry_traces)

wine "$setup" /S
wineserver -w
[[ -f $program/lesson.exe && -f $program/platforms/qwindows.dll ]] ||
    fail "/S did not install into Program Files: $(ls "$WINEPREFIX/drive_c/Program Files")"
for entry in "Массив по шагам" "Массив по шагам (проектор)"; do
    [[ -f $menu/$entry.lnk ]] || fail "no Start-menu entry '$entry': $(ls "$menu")"
done
# The uninstall entry as reg export writes it, in UTF-16, which keeps the Russian names
# (reg query prints them in the console's code page).
wine reg export "$key" "$(winepath -w "$work/entry.reg" 2>/dev/null)" /y >/dev/null 2>&1 ||
    fail "no uninstall entry $key"
entry=$(iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r')
registered() { sed -n "s/^\"$1\"=\"\(.*\)\"$/\1/p" <<<"$entry" | sed 's/\\\(.\)/\1/g'; }
[[ $(registered DisplayName) == "Массив по шагам" ]] || fail "DisplayName is '$(registered DisplayName)'"
[[ $(registered DisplayVersion) == "$version" ]] || fail "DisplayVersion is '$(registered DisplayVersion)'"
[[ $(registered DisplayIcon) == 'C:\Program Files\Массив по шагам\lesson.exe' ]] ||
    fail "DisplayIcon is '$(registered DisplayIcon)'"
[[ $(registered QuietUninstallString) == '"C:\Program Files\Массив по шагам\Uninstall.exe" /S' ]] ||
    fail "QuietUninstallString is '$(registered QuietUninstallString)'"
echo "installed: $(registered DisplayName) $(registered DisplayVersion), both Start-menu entries"

# Each entry starts the lesson; the projector's window is larger than the lesson's 885 × 593.
for entry in "Массив по шагам" "Массив по шагам (проектор)"; do
    wine start /unix "$menu/$entry.lnk" >/dev/null 2>&1 &
    window=$(find_window --classname lesson.exe) ||
        fail "the entry '$entry' started no lesson"
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    read -r width height <<<"$size"
    if [[ $entry == *проектор* ]]; then
        ((width > 885 && height > 593)) || fail "the entry '$entry' shows a window of ${width}x$height"
    else
        ((width == 885 && height == 593)) || fail "the entry '$entry' shows a window of ${width}x$height"
    fi
    echo "the entry '$entry' started the lesson: ${width}x$height"
    xdotool windowfocus --sync "$window" key alt+F4
    wineserver -w
done

# The uninstaller returns at once and goes on in a copy of itself in Temp, which Windows
# deletes at the next restart; Wine's restart deletes the copy and leaves its empty folder.
wine "C:\\Program Files\\Массив по шагам\\Uninstall.exe" /S
wineserver -w
wineboot -r >/dev/null 2>&1
wineserver -w
left=$(comm -13 <(echo "$files_before") <(files) | grep -v '^\./users/[^/]*/Temp/~nsu[^/]*\.tmp$' || true)
[[ -z $left ]] || fail "the uninstaller left: $(echo $left)"
if find "$WINEPREFIX/drive_c/users" -path '*/Temp/~nsu*.tmp' ! -empty | grep -q .; then
    fail "the uninstaller's copy stayed after the restart"
fi
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the uninstall entry $key is still there"
fi
[[ $(registry_traces) == "$registry_before" ]] ||
    fail "the registry still names the program: $(diff <(echo "$registry_before") <(registry_traces) | sed -n 's/^> //p')"
echo "installer under wine: ok"
