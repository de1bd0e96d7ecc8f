# A private Xvfb display, for the end-to-end tests (through lib.sh), script/windows, the
# README's screenshots, the start-up benchmark and the clean-install check.
#   start_xvfb FOLDER SCREEN [XVFB_OPTION...]
# starts Xvfb with a screen of SCREEN (WIDTHxHEIGHTxDEPTH), its log in FOLDER/xvfb.log, sets
# xvfb_pid, and exports DISPLAY once the server answers. Where it has not come up or does not
# answer within ten seconds, it says so with the server's log and returns 1.
start_xvfb() {
    local folder=$1 screen=$2
    shift 2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do
        [[ -s $folder/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -s $folder/display ]]; then
        echo "Xvfb did not start: $(tail -n 20 "$folder/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$folder/display")"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the display $DISPLAY does not answer: $(tail -n 20 "$folder/xvfb.log")" >&2
    return 1
}
