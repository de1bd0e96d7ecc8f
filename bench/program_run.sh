#!/usr/bin/env bash
# lesson --run of a 10-element bubble sort against Free Pascal compiling and running the
# same file, alternating, whole processes; medians of wall time.
#   bench/program_run.sh [RUNS]     after a build of the default preset
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
lesson=build/bin/lesson
program=bench/programs/bubble10.pas
draws=42,7,93,15,0,68,31,77,5,50
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v fpc >/dev/null || { echo "fpc is missing: apt-get install fp-compiler"; exit 1; }

now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: >"$work/lesson.times"
: >"$work/fpc.times"
for ((k = 0; k <= runs; ++k)); do
    start=$(now)
    "$lesson" --run "$program" --draws "$draws" >/dev/null
    middle=$(now)
    fpc -Mobjfpc -Cr -Co -o"$work/bubble" "$program" >/dev/null && "$work/bubble" >/dev/null
    end=$(now)
    ((k == 0)) && continue # a warm-up
    echo $(((middle - start) / 1000)) >>"$work/lesson.times"
    echo $(((end - middle) / 1000)) >>"$work/fpc.times"
done
lesson_us=$(median <"$work/lesson.times")
fpc_us=$(median <"$work/fpc.times")
echo "| command | wall time, median of $runs |"
echo "|---|---|"
awk -v a="$lesson_us" -v b="$fpc_us" 'BEGIN {
    printf "| lesson --run | %.1f ms |\n| fpc, compile and run | %.1f ms |\n", a / 1000, b / 1000
    printf "| fpc / lesson | %.1f |\n", b / a }'
echo
echo "bench/program_run.sh $runs"
