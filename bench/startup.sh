#!/usr/bin/env bash
# Start-up benchmark on a private Xvfb display: bench/startup.sh [RUNS]
# Run from the repository after a build; prints the lesson / floor table, then what
# the lesson does at start-up beyond the floor.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
Xvfb -displayfd 3 -br -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
while [[ ! -s $work/display ]]; do sleep 0.1; done
until DISPLAY=":$(cat "$work/display")" xdpyinfo >/dev/null 2>&1; do sleep 0.1; done
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR=$work/runtime
build/bin/bench_startup "${1:-15}"
echo "reproduce: bench/startup.sh ${1:-15}"
