#!/usr/bin/env bash
# End to end under a virtual X server: the program starts and maps its window, a second copy hands
# over to the first and ends, Alt+F4 closes the first, and the data folder then holds the store.
# Usage: start_and_second_copy.sh BUILD_DIR   (run inside xvfb-run)
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'kill "$first" 2>/dev/null || true; rm -rf "$data"' EXIT
export APPDATA=$data LANG=ru_RU.UTF-8

"$build/karvolint" &
first=$!
# The main window is the one of the program's windows that has the table's size.
main_window() {
  for w in $(xdotool search --onlyvisible --class karvolint 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ "${width:-0}" -ge 600 ] && { echo "$w"; return; }
  done
}
win=""
for _ in $(seq 1 200); do win=$(main_window); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "the main window did not appear"; exit 1; }

# The second copy must end by itself, quickly, and leave the first running.
timeout 20 "$build/karvolint" || { echo "the second copy did not end"; exit 1; }
kill -0 "$first" || { echo "the first copy ended"; exit 1; }

# Real key presses (XTEST) go to the focused window; sent events would be ignored by the toolkit.
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key alt+F4
for _ in $(seq 1 100); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$first" 2>/dev/null; then echo "Alt+F4 did not close the window"; exit 1; fi
size=$(stat -c %s "$data/Karvolint 7.2/properties.dat")
[ "$size" = 173176 ] || { echo "properties.dat has $size bytes"; exit 1; }
echo "end-to-end start, hand-over and close: ok"
