#!/usr/bin/env bash
# Start-up benchmark on a private Xvfb display: bench/startup.sh [RUNS]
# Run from the repository after a build; prints the lesson / floor table, then what
# the lesson does at start-up beyond the floor.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/display.sh
work=$(mktemp -d)
xvfb_pid=
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work" 1280x1024x24 -br
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
build/bin/bench_startup "${1:-15}"
echo "reproduce: bench/startup.sh ${1:-15}"
