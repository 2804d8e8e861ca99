#!/usr/bin/env bash
# Start-up to the first painted window, side by side with a minimal Qt program
# that shows a 500 x 500 image, all in one virtual X display: the classic
# windows (interpolace) to the drawing window's first paint, and the lab
# (interpolace --lab) to its figure's.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
probe="$build/bench/startup_probe"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM

# The programs take turns, so that a change in the machine's load falls on all alike.
times=$(mktemp)
for _ in $(seq "$runs"); do
  for mode in minimal app lab; do
    echo "$mode $("$probe" "$mode" "$(date +%s%N)" 2>/dev/null)" >>"$times"
  done
done
median() { grep "^$1 " "$times" | cut -d' ' -f2 | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]}'; }

minimal=$(median minimal)
app=$(median app)
lab=$(median lab)
rm -f "$times"
echo "first paint, median of $runs runs each: interpolace ${app} ms, interpolace --lab ${lab} ms, minimal Qt program ${minimal} ms"
awk -v a="$app" -v m="$minimal" 'BEGIN {printf "interpolace: ratio %.2f (goal: at most 1.30)\n", a / m}'
awk -v l="$lab" -v m="$minimal" 'BEGIN {printf "interpolace --lab: ratio %.2f\n", l / m}'
