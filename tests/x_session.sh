# What the end-to-end scripts share, sourced after `set -euo pipefail`.

# Runs the calling script again on a screen of its own unless a display is set,
# then checks that the X server answers. xvfb-run does not wait for its server
# to end, so a server started right after it on the same number can lose its
# socket to the dying one: each script starts the search for a free display at
# a number of its own.
# Usage: on_x_screen FIRST_DISPLAY WIDTHxHEIGHT "$0" "$@"
on_x_screen() {
  local first=$1 size=$2
  shift 2
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -n "$first" -s "-screen 0 ${size}x24" "$@"
  fi
  unset QT_QPA_PLATFORM
  xdpyinfo >/dev/null 2>&1 || { echo "FAIL: no X server answers on $DISPLAY"; exit 1; }
}

# After the program's window was closed: waits up to 10 s for it to end, fails
# at once if it does not, and counts a bad exit status in $failures.
# Usage: expect_ended PID WHAT_WAS_CLOSED
expect_ended() {
  local pid=$1 status
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then echo "FAIL: still running after $2 closed"; exit 1; fi
  wait "$pid" && status=0 || status=$?
  trap - EXIT
  [ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; failures=$((failures + 1)); }
}
