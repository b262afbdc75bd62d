#!/usr/bin/env bash
# End to end under a virtual X server: a new user plays a deal of "Подкидной" to its end by
# clicking his cards and the action button, the result box appears, "Новая" deals again, and the
# result has been counted in the store.
# Usage: play_durak_deal.sh BUILD_DIR   (run inside xvfb-run)
set -euo pipefail
build=$1
. "$(dirname "$0")/environment.sh"
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$e2e_root"' EXIT
store="$data/Karvolint 7.2"
cli="$build/karvolint-cli"
"$cli" store --data "$store" init >/dev/null
# Plain Durak with throw-ins, dealt at start, no card movement so that the clicks never wait.
for setting in LastGameId=0 LastGameVariant=1 AvtoDistribution=1 Animation=0 SizeWindowGame=1 \
               WindowWidth=900 WindowHeight=680 PositionWindowGame=1 WindowLeft=0 WindowTop=0; do
  "$cli" store --data "$store" set "${setting%%=*}" "${setting#*=}" >/dev/null
done

"$build/karvolint" &
app=$!
windows() { (xdotool search --onlyvisible --class karvolint 2>/dev/null || true) | wc -l; }
main=""
for _ in $(seq 1 200); do main=$(xdotool search --onlyvisible --class karvolint 2>/dev/null | head -1 || true); [ -n "$main" ] && break; sleep 0.1; done
[ -n "$main" ] || { echo "the main window did not appear"; exit 1; }
sleep 2
eval "$(xdotool getwindowgeometry --shell "$main")"
# The user's row lies low on the table and the action button at its right end; clicking across the
# row plays whatever card the game accepts, and the button takes or discards.
row_y=$((Y + 520))
button_x=$((X + 834))
button_y=$((Y + 450))
boxed=""
for round in $(seq 1 120); do
  for dx in $(seq 40 40 840); do
    xdotool mousemove $((X + dx)) $row_y click 1
    sleep 0.05
    [ "$(windows)" -gt 1 ] && { boxed=$round; break 2; }
  done
  xdotool mousemove $button_x $button_y click 1
  sleep 0.2
  [ "$(windows)" -gt 1 ] && { boxed=$round; break; }
done
[ -n "$boxed" ] || { echo "the deal did not end with the result box"; exit 1; }
echo "the result box appeared after $boxed rounds"

# "Новая", the first of the box's buttons; the box stands in the middle of the window.
xdotool mousemove $((X + 287)) $((Y + 298)) click 1
sleep 2
[ "$(windows)" -eq 1 ] || { echo "the result box did not close"; exit 1; }
kill -0 "$app" || { echo "the program ended"; exit 1; }
counted=$("$cli" stats --data "$store" | python3 -c 'import json,sys; c=json.load(sys.stdin)["counters"]; print(c["won"]+c["lost"]+c["drawn"])')
[ "$counted" -ge 1 ] || { echo "the result was not counted"; exit 1; }
echo "end-to-end Durak deal: ok"
