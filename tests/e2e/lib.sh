# Shared by the end-to-end tests: a private X display, the real program on it, and
# teardown of both by process id. Arguments: the program, then the xhelper tool.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"

lesson=$1
xhelper=$2
work=$(mktemp -d)
xvfb_pid=
app_pid=
# Further processes (or, as -PGID, process groups) that a test starts, ended with the display.
helper_pids=()

# Runs under `set -e`: a process that has already gone must not cut the teardown short.
teardown() {
    [[ -z $app_pid ]] || kill "$app_pid" 2>/dev/null || true
    for pid in "${helper_pids[@]}"; do kill -- "$pid" 2>/dev/null || true; done
    # Waiting for the server to be gone keeps the next test from meeting it on its display.
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap teardown EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $work/xvfb.log ]]; then
        echo "Xvfb said:" >&2
        tail -n 20 "$work/xvfb.log" >&2
    fi
    exit 1
}

# The test's display, 1280 × 1024 unless a screen is given (WIDTHxHEIGHTxDEPTH).
start_display() {
    start_xvfb "$work" "${1:-1280x1024x24}" || exit 1
    start_session_bus
}

# A private session bus, as a desktop has one. Without it the program's D-Bus library
# launches a bus of its own on the X display, which outlives the test and gets in the
# way of the next one.
start_session_bus() {
    local lines
    mapfile -t lines < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=${lines[0]}
    helper_pids+=("${lines[1]}")
}

# A real window manager on the display: openbox, which frames windows, says how through
# _NET_FRAME_EXTENTS, and gives the keyboard to a new window unless it asks not to.
start_window_manager() {
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    # Now and then openbox cannot open a display that has only just come up: it tries again.
    local openbox
    for _ in 1 2 3; do
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        openbox=$!
        helper_pids+=("$openbox")
        for _ in $(seq 50); do
            wm_running && break
            kill -0 "$openbox" 2>/dev/null || break
            sleep 0.1
        done
        wm_running && break
    done
    wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# A taskbar of HEIGHT pixels along the screen's bottom, which the window manager keeps out
# of the desktop's work area; waits until it does. Now and then openbox, just started, leaves
# the first one out: it is made again.
start_taskbar() {
    local screen_height panel
    screen_height=$(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[2] }')
    work_height() { xprop -root _NET_WORKAREA | awk -F '[=,] *' '{ print $5 }'; }
    for _ in 1 2 3; do
        "$xhelper" panel "$1" &
        panel=$!
        helper_pids+=("$panel")
        for _ in $(seq 50); do
            (($(work_height) == screen_height - $1)) && return 0
            sleep 0.1
        done
        kill "$panel"
    done
    fail "the window manager left the taskbar in the work area: $(xprop -root _NET_WORKAREA)"
}

# A window's client area on the screen, "X Y WIDTH HEIGHT", and its frame as the window
# manager draws it around it.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
frame_geometry() {
    local x y width height extents left=0 right=0 top=0 bottom=0
    read -r x y width height <<<"$(client_geometry "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    if [[ $extents == *' = '* ]]; then
        read -r left right top bottom <<<"$(sed 's/^[^=]*= //; s/,//g' <<<"$extents")"
    fi
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Starts the program with the arguments given and sets `window` to its window's id, with
# the keyboard focus in it. A window that goes while xdotool looks at it (--scale fit's first
# look makes one) ends that search: it is searched again.
start_lesson() {
    mkdir -m 700 "$work/runtime"
    XDG_RUNTIME_DIR=$work/runtime "$lesson" "$@" >"$work/stdout" 2>"$work/stderr" &
    app_pid=$!
    window=
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || fail "no window appeared; the program said: $(cat "$work/stderr")"
    xdotool windowfocus --sync "$window"
}

# "And with >=?": Ctrl+E opens the lesson's listing in its editor, the caret goes after line
# 14's ">", "=" is typed, and Ctrl+E runs the changed program.
change_to_greater_or_equal() {
    xdotool key ctrl+e
    sleep 0.5
    xdotool key ctrl+Home
    for _ in $(seq 13); do xdotool key Down; done
    xdotool key Home
    for _ in $(seq 13); do xdotool key Right; done
    xdotool type "="
    xdotool key ctrl+e
}

# Waits until a command prints what is expected, for up to five seconds.
expect() {
    local expected=$1 actual
    shift
    for _ in $(seq 50); do
        actual=$("$@")
        [[ $actual == "$expected" ]] && return 0
        sleep 0.1
    done
    fail "$* printed '$actual', expected '$expected'"
}

pixel() { "$xhelper" pixel "$window" "$1" "$2"; }

# A fingerprint of the window's whole picture, and the same once the picture has settled:
# unchanged over half a second (six looks 0.1 s apart), within ten seconds.
picture() { "$xhelper" picture "$window"; }
settled_picture() {
    local last now unchanged=0
    last=$(picture) || fail "the window cannot be read back whole"
    for _ in $(seq 100); do
        sleep 0.1
        now=$(picture) || fail "the window cannot be read back whole"
        if [[ $now != "$last" ]]; then
            last=$now unchanged=0
        elif ((++unchanged == 5)); then
            echo "$now"
            return 0
        fi
    done
    fail "the window's picture did not settle in ten seconds"
}

# Whether a button shows its caption in black (enabled) or greyed.
button_state() {
    local darkest
    darkest=$("$xhelper" darkest "$window" "$1" "$2" "$3" "$4")
    if ((darkest < 60)); then echo enabled; else echo disabled; fi
}

# Listing line k's background, sampled near its left edge inside its own rows.
line_colour() {
    local top=$((26 + 30 * ($1 - 2)))
    pixel 6 $((top + 10))
}

# The buttons' rectangles in the window: Start, Next, Stop, Auto.
start_button="9 546 81 43"
next_button="90 546 75 43"

# Waits for the program to end after its window was closed, and checks exit code 0.
expect_clean_exit() {
    local code=0
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    wait "$app_pid" || code=$?
    app_pid=
    ((code == 0)) || fail "exit code $code"
}

# Closes the window as its close box does, and checks a clean end.
close_and_check_exit() {
    "$xhelper" close "$window"
    expect_clean_exit
    [[ ! -s $work/stderr ]] || fail "the program wrote to stderr: $(cat "$work/stderr")"
}

# The accessibility bus launcher: in a process group of its own, so that its bus and
# registry end with it; away from the test's output, which they would otherwise hold
# open; and off the X display, since programs find the bus through the session bus, and
# with the launcher on the display the program now and then could not connect to it.
# Its socket goes into a runtime folder of the test's own: by default every launcher of
# the machine uses ~/.cache/at-spi/bus, and one test's teardown took away another's bus.
# The program is told that a screen reader listens.
start_accessibility_bus() {
    mkdir -m 700 "$work/accessibility"
    XDG_RUNTIME_DIR=$work/accessibility env -u DISPLAY setsid \
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    helper_pids+=("-$!")
    local _
    for _ in $(seq 100); do
        [[ -S $work/accessibility/at-spi/bus ]] && break
        sleep 0.1
    done
    [[ -S $work/accessibility/at-spi/bus ]] || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# A screen reader listening, as a blind pupil's desktop has one: Orca, with a speech server
# of its own that writes down each utterance Orca hands it, on a line of said.log, and makes
# no sound: speech-dispatcher with a generic module. Orca's own debug log (orca.log) is
# written in blocks, and whole only once Orca has ended. Call it after
# start_accessibility_bus and before start_lesson.
start_screen_reader() {
    local config=$work/speechd
    mkdir -p "$config/modules" "$work/orca"
    printf '%s\n' "LogDir \"$work\"" 'AddModule "said" "sd_generic" "said.conf"' \
        'DefaultModule said' 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' \
        >"$config/speechd.conf"
    # An utterance in one piece: the module cuts only at a character no sentence holds.
    printf '%s\n' "GenericExecuteSynth \"printf '%s\\\\n' \\'\$DATA\\' >>$work/said.log\"" \
        'GenericDelimiters "~"' 'GenericMaxChunkLength 100000' \
        'AddVoice "en" "MALE1" "en"' 'AddVoice "ru" "MALE1" "ru"' \
        'GenericLanguage "en" "en" "utf-8"' 'GenericLanguage "ru" "ru" "utf-8"' \
        >"$config/modules/said.conf"
    LANG=C.UTF-8 speech-dispatcher --run-single --config-dir "$config" \
        --socket-path "$work/speechd.sock" --timeout 0 >"$work/speechd.out" 2>&1 &
    helper_pids+=("$!")
    for _ in $(seq 100); do
        [[ -S $work/speechd.sock ]] && break
        sleep 0.1
    done
    [[ -S $work/speechd.sock ]] || fail "speech-dispatcher did not start: $(cat "$work/speechd.out")"
    # Orca gives up at once on an accessibility bus that is not there yet.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    # Orca runs once for a user: while another test's is still there, it waits its turn.
    for _ in $(seq 30); do
        SPEECHD_ADDRESS=unix_socket:$work/speechd.sock LANG=C.UTF-8 \
            orca --user-prefs "$work/orca" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
        orca_pid=$!
        helper_pids+=("$orca_pid")
        for _ in $(seq 300); do
            grep -qx "Screen reader on." "$work/said.log" 2>/dev/null && return 0
            kill -0 "$orca_pid" 2>/dev/null || break
            sleep 0.1
        done
        grep -q "Another screen reader process is already running" "$work/orca.out" || break
        sleep 2
    done
    fail "Orca did not start: $(tail -n 20 "$work/orca.out")"
}

# The program's notifications that Orca has spoken so far, one sentence a line.
spoken() { sed -n 's/^notification //p' "$work/said.log"; }

# Ends Orca, which then writes out its debug log whole.
stop_screen_reader() {
    kill "$orca_pid"
    for _ in $(seq 100); do
        kill -0 "$orca_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "Orca did not end"
}

# Writes the listing as Ctrl+C must put it on the clipboard: 374 bytes of UTF-8.
write_listing() {
    printf '%s\r\n' "program lab1;" "var" "  m: array[1..5] of integer;" "  x, imax: integer;" \
        "begin" "  randomize;" "  for x := 1 to 5 do " "    m[x] := random(4)+2;" \
        "  for x := 1 to 5 do " "    write(m[x]:5);" "  writeln;" "  imax := 1;" \
        "  for x := 2 to 5 do" "    if m[x] > m[imax] then" "      imax  :=  x;" \
        "  writeln('Максимум = ', m[imax]);" "  writeln('Его индекс = ', imax);" "end." >"$1"
    [[ $(wc -c <"$1") -eq 374 ]] || fail "the expected listing is not 374 bytes of UTF-8"
}
