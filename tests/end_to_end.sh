#!/usr/bin/env bash
# The real program in a real X window: start it, click a node on the drawing,
# build the Runge example with every curve, check pixels of screenshots, then
# close the drawing window and check that the program ended.
# Usage: end_to_end.sh INTERPOLACE CLOSE_WINDOW OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
on_x_screen 1024x768 "$0" "$@"
app=$1 closer=$2 out=$3
mkdir -p "$out"

"$app" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

draw="" panel=""
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --name '^Interpolace$' 2>/dev/null || true); do
    geometry=$(xdotool getwindowgeometry "$w")
    case "$geometry" in
      *"Geometry: 501x500"*) draw=$w ;;
      *"Geometry: 773x184"*) panel=$w ;;
    esac
  done
  [ -n "$draw" ] && [ -n "$panel" ] && break
  kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended before its windows opened"; exit 1; }
  sleep 0.1
done
[ -n "$draw" ] || { echo "FAIL: no drawing window"; exit 1; }
[ -n "$panel" ] || { echo "FAIL: no control panel"; exit 1; }
sleep 1
read -r left top < <(xdotool getwindowgeometry "$draw" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')

failures=0
# Colour of a pixel of the bitmap (column, row) in the last screenshot, as "r,g,b".
pixel() {
  convert "$shot" -format "%[fx:int(255*p{$((left + $1)),$((top + $2))}.r+0.5)],%[fx:int(255*p{$((left + $1)),$((top + $2))}.g+0.5)],%[fx:int(255*p{$((left + $1)),$((top + $2))}.b+0.5)]" info:
}
expect() { # column row colour what
  local got
  got=$(pixel "$1" "$2")
  if [ "$got" != "$3" ]; then echo "FAIL: $4: pixel ($1, $2) is $got, expected $3"; failures=$((failures + 1)); fi
}

xdotool mousemove --window "$draw" 250 250 click 1
sleep 0.5
shot="$out/clicked.png"
import -window root "$shot"
expect 10 10 255,255,255 "background"
expect 100 250 200,0,0 "x axis"
expect 250 400 200,0,0 "y axis"
expect 240 250 0,200,0 "left arm of the node cross"
expect 250 260 0,200,0 "lower arm of the node cross"

# The panel: the Runge preset, the polynomial and the spline, then "Konstrukce".
read -r panelLeft panelTop < <(xdotool getwindowgeometry "$panel" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
press() { xdotool mousemove $((panelLeft + $1)) $((panelTop + $2)) click 1; sleep 0.2; }
press 518 152  # "Rungeova fce"
press 230 152  # "interpolační polynom"
press 230 168  # "kubický splajn"
press 656 100  # "Konstrukce"
sleep 1
shot="$out/runge.png"
import -window root "$shot"
# Window -1.5..1.5 by -1.2..2: f(0) = 1 at row 156; the polynomial swings
# below the axis near the ends; the spline follows f between the nodes.
expect 249 156 150,0,0 "graph of f at x = 0, drawn last"
expect 10 10 255,255,255 "background"
blue=$(convert "$shot" -crop 500x500+"$left"+"$top" -fill black +opaque 'rgb(0,0,200)' -format '%[fx:int(mean*500*500+0.5)]' info:)
fuchsia=$(convert "$shot" -crop 500x500+"$left"+"$top" -fill black +opaque 'rgb(170,0,170)' -format '%[fx:int(mean*500*500+0.5)]' info:)
green=$(convert "$shot" -crop 500x500+"$left"+"$top" -fill black +opaque 'rgb(0,150,0)' -format '%[fx:int(mean*500*500+0.5)]' info:)
echo "curve pixels: polynomial $blue, spline $fuchsia, markers $green"
[ "$blue" -gt 200 ] || { echo "FAIL: no polynomial"; failures=$((failures + 1)); }
[ "$fuchsia" -gt 100 ] || { echo "FAIL: no spline"; failures=$((failures + 1)); }
[ "$green" -gt 30 ] || { echo "FAIL: no node markers"; failures=$((failures + 1)); }

"$closer" "$draw"
expect_ended $pid "its drawing window"

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "end-to-end: all checks passed"
