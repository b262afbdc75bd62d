#!/usr/bin/env bash
# End to end under a virtual X server: a new user plays a deal of Czech Durak ("1 вариант") to its
# end by clicking his cards, the four suit buttons of the trump panel and the action button, until
# the end-of-deal box appears.
# Usage: play_czech_deal.sh BUILD_DIR [SCREENSHOT_DIR]   (run inside xvfb-run)
set -euo pipefail
build=$1
shots=${2:-}
data=$(mktemp -d)
trap 'kill "$app" 2>/dev/null || true; rm -rf "$data"' EXIT
export APPDATA=$data LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb
store="$data/Karvolint 7.2"
cli="$build/karvolint-cli"
"$cli" store --data "$store" init >/dev/null
# Czech Durak, dealt at start, no card movement so that the clicks never wait.
for setting in LastGameId=24 LastGameVariant=1 AvtoDistribution=1 Animation=0 SizeWindowGame=1 \
               WindowWidth=900 WindowHeight=680 PositionWindowGame=1 WindowLeft=0 WindowTop=0; do
  "$cli" store --data "$store" set "${setting%%=*}" "${setting#*=}" >/dev/null
done

"$build/karvolint" &
app=$!
windows() { (xdotool search --onlyvisible --class karvolint 2>/dev/null || true) | wc -l; }
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
main=""
for _ in $(seq 1 200); do main=$(xdotool search --onlyvisible --class karvolint 2>/dev/null | head -1 || true); [ -n "$main" ] && break; sleep 0.1; done
[ -n "$main" ] || { echo "the main window did not appear"; exit 1; }
sleep 2
shot dealt
eval "$(xdotool getwindowgeometry --shell "$main")"
# The user's row lies low on the table; the suit buttons stand in the trump panel at the right, the
# action button below it. A click on a card the rules refuse, or on a suit button that does not
# wait, does nothing.
row_y=$((Y + 520))
SUIT_X0=782 SUIT_X1=851 SUIT_Y0=366 SUIT_Y1=406 BUTTON_X=834 BUTTON_Y=449
suits=("$((X + SUIT_X0)) $((Y + SUIT_Y0))" "$((X + SUIT_X1)) $((Y + SUIT_Y0))"
       "$((X + SUIT_X0)) $((Y + SUIT_Y1))" "$((X + SUIT_X1)) $((Y + SUIT_Y1))")
boxed=""
for round in $(seq 1 150); do
  for dx in $(seq 40 40 760); do
    xdotool mousemove $((X + dx)) $row_y click 1
    sleep 0.05
    [ "$(windows)" -gt 1 ] && { boxed=$round; break 2; }
  done
  for place in "${suits[@]}"; do
    set -- $place
    xdotool mousemove "$1" "$2" click 1
    sleep 0.05
  done
  xdotool mousemove $((X + BUTTON_X)) $((Y + BUTTON_Y)) click 1
  sleep 0.2
  [ "$(windows)" -gt 1 ] && { boxed=$round; break; }
done
[ -n "$boxed" ] || { shot stalled; echo "the deal did not end with the end-of-deal box"; exit 1; }
shot ended
kill -0 "$app" || { echo "the program ended"; exit 1; }
echo "end-to-end Czech deal: ok after $boxed rounds"
