#!/usr/bin/env bash
# The lab in a real X window: open it with three nodes of one's own, drag the
# top node down with the mouse, save the figure through the file dialog,
# close the window and check that the program ended well.
# Usage: lab_end_to_end.sh INTERPOLACE OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
on_x_screen 1280x900 "$0" "$@"
app=$1 out=$2
mkdir -p "$out"
rm -f "$out/figure.png"

"$app" --lab --formula "1/(1+25*x^2)" --nodes "-1,0.0385;0,1;1,0.0385" --methods lagrange,spline &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name 'laborato' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended before its window opened"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no lab window"; exit 1; }
sleep 1

# The bounding box of the node markers' colour in a screenshot, as "x y w h":
# the top node (0, 1) sits at the middle of its top edge.
markers() {
  convert "$1" -fill black +opaque 'rgb(230,159,0)' -fill white -opaque 'rgb(230,159,0)' -trim \
    -format '%X %Y %w %h\n' info: | tr -d '+'
}
# Pixels of the markers' colour within 10 pixels of a point.
markerPixelsNear() { # screenshot x y
  convert "$1" -crop 21x21+$(($2 - 10))+$(($3 - 10)) -fill black +opaque 'rgb(230,159,0)' \
    -format '%[fx:int(mean*441+0.5)]\n' info:
}

import -window root "$out/lab-before.png"
read -r bx by bw bh < <(markers "$out/lab-before.png")
[ "$bw" -gt 100 ] || { echo "FAIL: no node markers on screen ($bx $by $bw $bh)"; exit 1; }
nodeX=$((bx + bw / 2)) nodeY=$((by + 5))

failures=0
before=$(markerPixelsNear "$out/lab-before.png" "$nodeX" "$nodeY")
# Drag it to the right: its y follows f down the flank of the bell.
xdotool mousemove "$nodeX" "$nodeY"
sleep 0.2
xdotool mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove $((nodeX + step * 20)) "$nodeY"
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5
import -window root "$out/lab-dragged.png"
after=$(markerPixelsNear "$out/lab-dragged.png" "$nodeX" "$nodeY")
echo "marker pixels at the top node's place: $before before the drag, $after after"
if [ "$before" -lt 15 ] || [ "$after" -gt 5 ]; then echo "FAIL: the top node did not follow the mouse"; failures=$((failures + 1)); fi
moved=$(markerPixelsNear "$out/lab-dragged.png" $((nodeX + 120)) "$nodeY")
if [ "$moved" -gt 5 ]; then echo "FAIL: the node stayed at the cursor's height instead of following f"; failures=$((failures + 1)); fi

# Save the figure: Ctrl+S asks for the size (the screen's is offered, taken
# with Return), then opens the file dialog with the name field focused.
# Without a window manager the keyboard goes where X's input focus is put.
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
sizes=""
for _ in $(seq 100); do
  sizes=$(xdotool search --onlyvisible --name '^Velikost' 2>/dev/null | head -n 1 || true)
  [ -n "$sizes" ] && break
  sleep 0.1
done
[ -n "$sizes" ] || echo "FAIL: no question of the size after Ctrl+S"
sleep 0.3
xdotool windowfocus --sync "$sizes" key Return
# A loaded machine can take seconds to open the dialog; typed early, the name
# would go to the lab's window instead.
dialog=""
for _ in $(seq 100); do
  dialog=$(xdotool search --onlyvisible --name '^Ulo' 2>/dev/null | head -n 1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || echo "FAIL: no file dialog after Ctrl+S"
sleep 0.5
xdotool type --delay 20 "$out/figure.png"
xdotool key Return
for _ in $(seq 100); do
  [ -s "$out/figure.png" ] && break
  sleep 0.1
done
if ! identify "$out/figure.png" 2>/dev/null | grep -q PNG; then
  echo "FAIL: no figure saved"
  failures=$((failures + 1))
fi

xdotool windowfocus --sync "$window"
xdotool key ctrl+w
expect_ended $pid "its window"

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "lab end-to-end: all checks passed"
