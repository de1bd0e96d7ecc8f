#!/usr/bin/env bash
# Other programs in, on the real program and a real X display: a program copied by another
# program (xclip) and taken with Ctrl+V; Ctrl+O, Enter and a file's name typed into the file
# dialog; Ctrl+S and a name typed, the file written as the program's text; Ctrl+K and Enter
# on the course's first lesson, the lesson's own window again.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display
start_window_manager
start_lesson

cat >"$work/sort.pas" <<'PROGRAM'
program sort;
var a: array[1..3] of integer;
  i, t: integer;
begin
  a[1] := 3; a[2] := 1; a[3] := 2;
  for i := 1 to 2 do
    if a[i] > a[i + 1] then begin
      t := a[i]; a[i] := a[i + 1]; a[i + 1] := t
    end;
  for i := 1 to 3 do write(a[i]:2);
end.
PROGRAM

# The window in front, once another has come: its id in `window`, the keyboard in it.
window_titled() {
    local title=$1 found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --pid "$app_pid" --name "^$title\$" 2>/dev/null |
            head -n 1) && [[ -n $found ]] && break
        sleep 0.1
    done
    [[ -n $found ]] || fail "no window titled '$title'"
    window=$found
    xdotool windowfocus --sync "$window"
}
# The dialog over the window, once it has the keyboard.
dialog_titled() {
    for _ in $(seq 100); do
        [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]] && return 0
        sleep 0.1
    done
    fail "no dialog '$1' came"
}

# Pasted, as from an IDE: CR LF.
sed 's/$/\r/' "$work/sort.pas" | xclip -selection clipboard -quiet 2>/dev/null &
helper_pids+=("$!")
sleep 0.3
xdotool key ctrl+v
window_titled "Программа из буфера обмена"

xdotool key ctrl+o
dialog_titled "Программы"
xdotool key Return
dialog_titled "Открыть программу"
xdotool type --delay 20 "$work/sort.pas"
xdotool key Return
window_titled "sort.pas"

xdotool key ctrl+s
dialog_titled "Сохранить программу"
xdotool key ctrl+a
xdotool type --delay 20 "$work/saved.pas"
xdotool key Return
expect "$(sha256sum <"$work/sort.pas" | cut -c1-64)" \
    bash -c "sha256sum <'$work/saved.pas' 2>/dev/null | cut -c1-64"

xdotool key ctrl+k
dialog_titled "Программы"
xdotool key Home Return
window_titled "Ввод и вывод одномерного массива, поиск максимального значения и его индекса в  массиве"
close_and_check_exit
echo "programs in: ok"
