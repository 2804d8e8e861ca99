#!/usr/bin/env bash
# Start-up to the first painted drawing window, side by side with a minimal Qt
# program that shows a 500 x 500 image, both in one virtual X display.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
probe="$build/bench/startup_probe"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM

median_ms() { # mode
  for _ in $(seq "$runs"); do
    "$probe" "$1" "$(date +%s%N)" 2>/dev/null
  done | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]}'
}

"$probe" minimal >/dev/null 2>&1 # warm the caches once
"$probe" app >/dev/null 2>&1
minimal=$(median_ms minimal)
app=$(median_ms app)
echo "first paint, median of $runs runs: interpolace ${app} ms, minimal Qt program ${minimal} ms"
awk -v a="$app" -v m="$minimal" 'BEGIN {printf "ratio %.2f (goal: at most 1.30)\n", a / m}'
