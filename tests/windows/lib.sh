# Shared by the tests of lesson.exe under Wine, on top of the Linux end-to-end helpers:
# the program started under Wine, what X shows of it through ImageMagick, and Alt+F4.
# Arguments: the program (or the zip that holds it), then the test's own. WINEPREFIX
# names the prefix to use.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Starts lesson.exe with the arguments given on the test's display with a Wine server of
# its own (so that Wine's clipboard bridge serves this display), and sets `window` to its
# window.
start_wine_lesson() {
    wineserver -k 2>/dev/null || true
    wine "$lesson" "$@" >"$work/stdout" 2>"$work/stderr" &
    app_pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --classname lesson.exe | head -n 1) ||
        fail "no window appeared"
    xdotool windowfocus --sync "$window"
}

pixel() {
    import -window "$window" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | head -n 1
}

button_state() {
    local darkest
    darkest=$(import -window "$window" -crop "$3x$4+$1+$2" +repage -colorspace gray \
        -format '%[fx:int(255*minima)]' info: 2>/dev/null)
    if ((darkest < 60)); then echo enabled; else echo disabled; fi
}

# Alt+F4, the close box's key, must end the program with exit code 0.
close_by_alt_f4() {
    xdotool key alt+F4
    expect_clean_exit
    wineserver -k 2>/dev/null || true
}
