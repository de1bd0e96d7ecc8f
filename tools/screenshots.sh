#!/usr/bin/env bash
# Takes the README's screenshots of the real window under Xvfb: idle, in the middle of
# the search loop, a wrong prediction in the exercise mode, the values dialog, the trace
# table beside the window, the listing at 200 %, and the course's bubble sort. Needs ImageMagick's import and convert, and openbox.
# Usage: tools/screenshots.sh [build/bin/lesson]
set -euo pipefail
cd "$(dirname "$0")/.."
lesson=${1:-build/bin/lesson}
source tests/e2e/display.sh
work=$(mktemp -d)
app= xvfb_pid=
trap 'kill $app $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work" 2048x1536x24
start() {
    XDG_RUNTIME_DIR=$work/runtime "$lesson" "$@" &
    app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
    xdotool windowfocus --sync "$window"
    sleep 0.5
}
mkdir -m 700 "$work/runtime"
start
import -window "$window" docs/idle.png
# Start, then the steps of a run up to the second comparison of the search loop.
xdotool key F5
for _ in $(seq 26); do xdotool key F8; sleep 0.05; done
sleep 0.5
import -window "$window" docs/search-loop.png
kill "$app"
wait "$app" || true

# The exercise mode: after Start the next line is 7; with the next guess begun on the
# keyboard, a click on line 9 guesses wrong, and for 600 ms the guess shows red beside
# the yellow answer.
start
xdotool key F9 F5
sleep 0.3
xdotool key 1
xdotool mousemove --window "$window" 200 $((26 + 30 * 7 + 15)) click 1
import -window "$window" docs/exercise-wrong.png
kill "$app"
wait "$app" || true

# The values dialog on F2, with a ready case chosen, framed as a window manager frames it.
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
sleep 1
start
xdotool key F2
sleep 0.5
xdotool key Down Down
sleep 0.3
import -window root "$work/dialog.png"
convert "$work/dialog.png" -trim +repage docs/values-dialog.png
kill "$app"
wait "$app" || true

# The trace table on F3 in the search loop, beside the window moved to the screen's left.
start --values 3,5,2,5,4
xdotool windowmove --sync "$window" 0 40
xdotool key F5
for _ in $(seq 26); do xdotool key F8; sleep 0.05; done
xdotool key F3
sleep 1
import -window root "$work/trace.png"
convert "$work/trace.png" -trim +repage docs/trace-table.png
kill "$app" "$openbox"
wait "$app" || true

# At 200 %, the listing's first lines in the search loop.
QT_SCALE_FACTOR=2 start
xdotool key F5
for _ in $(seq 26); do xdotool key F8; sleep 0.05; done
sleep 0.5
import -window "$window" "$work/listing.png"
convert "$work/listing.png" -crop 860x560+0+0 +repage docs/listing-200.png
kill "$app"
wait "$app" || true

# A ready lesson of the course in the window: the bubble sort, in its inner loop.
start --lesson lab9
xdotool key F5
for _ in $(seq 40); do xdotool key F8; sleep 0.05; done
sleep 0.5
import -window "$window" docs/bubble-sort.png
