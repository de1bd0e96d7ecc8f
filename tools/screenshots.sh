#!/usr/bin/env bash
# Takes the README's screenshots of the real window under Xvfb: idle, and in the middle
# of the search loop. Needs ImageMagick's import. Usage: tools/screenshots.sh [build/bin/lesson]
set -euo pipefail
cd "$(dirname "$0")/.."
lesson=${1:-build/bin/lesson}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
app=
while [[ ! -s $work/display ]]; do sleep 0.1; done
until DISPLAY=":$(cat "$work/display")" xdpyinfo >/dev/null 2>&1; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime "$lesson" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
import -window "$window" docs/idle.png
# Start, then the steps of a run up to the second comparison of the search loop.
xdotool key F5
for _ in $(seq 26); do xdotool key F8; sleep 0.05; done
sleep 0.5
import -window "$window" docs/search-loop.png
