#!/usr/bin/env bash
# script/run in a text console or over ssh: a plain word on what is missing, before any
# set-up or build, and a non-zero exit.
set -uo pipefail
run=$1/script/run
output=$(env -u DISPLAY -u WAYLAND_DISPLAY bash "$run" 2>&1)
status=$?
fail() { echo "FAIL: $*"; echo "script/run said:"; echo "$output"; exit 1; }
[[ $status -ne 0 ]] || fail "it exited with 0"
grep -q "no desktop session" <<<"$output" || fail "it does not say that a desktop session is missing"
grep -q "xvfb-run" <<<"$output" || fail "it does not say how to try it without one"
grep -q "Qt platform plugin" <<<"$output" && fail "Qt's own plugin message came through"
grep -q "bootstrap: installing" <<<"$output" && fail "it set up before it checked"
echo "run without display: ok"
