# Shared by the tests of lesson.exe under Wine, on top of the Linux end-to-end helpers:
# the program started under Wine, what X shows of it through ImageMagick, and Alt+F4.
# Arguments: the program (or the zip that holds it), then the test's own. WINEPREFIX
# names the prefix to use.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# The first visible window that `xdotool search` finds with the arguments given, looked for
# again until one is there, for up to a minute: a search fails on a window that goes away
# while it looks (BadWindow), as Wine's short-lived windows do.
find_window() {
    local found
    for _ in $(seq 600); do
        found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
        [[ -n $found ]] && echo "$found" && return 0
        sleep 0.1
    done
    return 1
}

# Starts lesson.exe with the arguments given on the test's display with a Wine server of
# its own (so that Wine's clipboard bridge serves this display), and sets `window` to its
# window.
start_wine_lesson() {
    wineserver -k 2>/dev/null || true
    wine "$lesson" "$@" >"$work/stdout" 2>"$work/stderr" &
    app_pid=$!
    window=$(find_window --classname lesson.exe) || fail "no window appeared"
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
