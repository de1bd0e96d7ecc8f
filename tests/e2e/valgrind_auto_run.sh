#!/usr/bin/env bash
# The real program under valgrind's memcheck through a whole automatic run and a close:
# no definitely or indirectly lost block may have been allocated by the program's own
# code (the system's libraries keep a few caches of their own until exit).
source "$(dirname "$0")/lib.sh"
start_display
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime valgrind --leak-check=full --num-callers=40 \
    --log-file="$work/memcheck.%p" "$lesson" 2>"$work/stderr" &
app_pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) ||
    fail "no window appeared under valgrind"
xdotool windowfocus --sync "$window"

xdotool key F7
expect disabled button_state $start_button
# A run takes 37 to 40 steps, one a second.
for _ in $(seq 90); do
    [[ $(button_state $start_button) == enabled ]] && break
    sleep 1
done
[[ $(button_state $start_button) == enabled ]] || fail "the automatic run did not end"
close_and_check_exit

own=$(basename "$lesson")
# One log a process: the program, and any child that a library forks before it runs
# another program (such a log ends without a summary).
for log in "$work"/memcheck.*; do
    grep -E 'definitely lost:|indirectly lost:|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== *//' || true
    # A loss record whose first frame after the allocator lies in the program itself.
    ours=$(sed 's/^==[0-9]*== \{0,1\}//' "$log" | awk -v own="/$own)" 'BEGIN { RS = "" }
        /(definitely|indirectly) lost in loss record/ {
            n = split($0, lines, "\n")
            for (i = 1; i <= n; ++i)
                if (lines[i] ~ /^ *by 0x/) {
                    if (index(lines[i], own) || lines[i] ~ /\/app\//) print lines[1]
                    break
                }
        }')
    [[ -z $ours ]] || fail "blocks lost that the program allocated: $ours"
done
echo "memcheck: nothing lost that the program allocated"
