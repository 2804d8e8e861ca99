# What the end-to-end scripts share, sourced after `set -euo pipefail`.

# Runs the calling script again on a screen of its own unless a display is set,
# then checks that the X server answers. The server picks a free display
# itself (-displayfd) and says which once it takes connections: choosing a
# number beforehand, as xvfb-run does, races with other X servers starting on
# the same machine (another test, another checkout's tests, a screenshot).
# Usage: on_x_screen WIDTHxHEIGHT "$0" "$@"
on_x_screen() {
  local size=$1
  shift
  if [ -z "${DISPLAY:-}" ]; then
    local said server number status
    said=$(mktemp)
    # -noreset: by default the server starts over when its last client goes,
    # and for that moment refuses the next one (the check below is a client).
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$said" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
      [ -s "$said" ] && break
      sleep 0.1
    done
    number=$(head -n 1 "$said")
    rm -f "$said"
    if [ -z "$number" ]; then
      kill "$server" 2>/dev/null
      echo "FAIL: the X server did not start"
      exit 1
    fi
    DISPLAY=":$number" "$@" && status=0 || status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
    exit "$status"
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
