#!/usr/bin/env bash
# The installer as school IT runs it, in a Wine prefix made for this test alone: /S
# installs the program for all users under Program Files, with the two Start-menu
# entries and the uninstaller's entry in "Programs and Features" (name, version, icon);
# the entries start the lesson, the projector's at twice the size; the uninstaller's /S
# takes away every file, both entries and the registry key, and nothing of it is left.
# Arguments: the installer, the version.
source "$(dirname "$0")/lib.sh"
setup=$1
version=$2
if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo "skipped: Wine here cannot run 32-bit programs (wine32:i386 on a kernel that runs them)"
    exit 77
fi
export WINEPREFIX=$work/prefix
# Wine would also put the Start-menu entries into this machine's own menu.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
start_display
wineserver -k 2>/dev/null || true
wineboot -i >/dev/null 2>&1
wineserver -w

# What of the program the prefix holds: files anywhere, the uninstall key, and registry
# values that name its folder.
program="$WINEPREFIX/drive_c/Program Files/Массив по шагам"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lesson'
traces() {
    find "$WINEPREFIX/drive_c" \( -iname 'lesson*' -o -name 'Массив по шагам*' -o -iname 'uninstall.exe' \) |
        sed "s|^$WINEPREFIX/||"
    wine reg query "$key" >/dev/null 2>&1 && echo "registry: $key"
    grep -il 'lesson' "$WINEPREFIX"/*.reg | sed 's|^.*/|registry file naming lesson: |'
}
before=$(traces)

wine "$setup" /S
wineserver -w
[[ -f $program/lesson.exe && -f $program/platforms/qwindows.dll ]] ||
    fail "/S did not install into Program Files: $(ls "$WINEPREFIX/drive_c/Program Files")"
for entry in "Массив по шагам" "Массив по шагам (проектор)"; do
    [[ -f $menu/$entry.lnk ]] || fail "no Start-menu entry '$entry': $(ls "$menu")"
done
registered() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'; }
[[ $(registered DisplayName) == "Массив по шагам" ]] || fail "DisplayName is '$(registered DisplayName)'"
[[ $(registered DisplayVersion) == "$version" ]] || fail "DisplayVersion is '$(registered DisplayVersion)'"
[[ $(registered DisplayIcon) == 'C:\Program Files\Массив по шагам\lesson.exe' ]] ||
    fail "DisplayIcon is '$(registered DisplayIcon)'"
[[ $(registered QuietUninstallString) == *'Uninstall.exe" /S' ]] ||
    fail "QuietUninstallString is '$(registered QuietUninstallString)'"

# Each entry starts the lesson; the projector's window is twice as large.
for entry_size in "Массив по шагам:885x593" "Массив по шагам (проектор):1770x1186"; do
    entry=${entry_size%:*}
    wine start /unix "$menu/$entry.lnk" >/dev/null 2>&1 &
    window=$(timeout 60 xdotool search --sync --onlyvisible --classname lesson.exe | head -n 1) ||
        fail "the entry '$entry' started no lesson"
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [[ $size == "${entry_size##*:}" ]] || fail "the entry '$entry' shows a window of $size"
    xdotool windowfocus --sync "$window" key alt+F4
    wineserver -w
done

wine "C:\\Program Files\\Массив по шагам\\Uninstall.exe" /S
wineserver -w
after=$(traces)
[[ $after == "$before" ]] || fail "the uninstaller left: $(diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p')"
echo "installer under wine: ok"
