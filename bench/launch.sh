#!/usr/bin/env bash
# Launch time, memory and idle load of karvolint against the smallest Qt 6 window, side by side under
# one virtual X server.
#
#   bench/launch.sh [BUILD_DIR]        (default: build/ of the source tree; RUNS=7 pairs)
#
# Builds karvolint, the empty window and the timer, then:
#   1. a first start on an empty data folder (the card faces are rendered and cached): its time to
#      the mapped window, its peak memory and the longest gap between two frames of its opening deal;
#   2. RUNS paired starts, the empty window and karvolint in turn (the order alternates), each timed
#      from the launch to its mapped window; the medians and the median of the pairs' ratios;
#   3. the idle load of a started karvolint: processor time over 30 s and wake-ups per second.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-7}
idle_seconds=${IDLE_SECONDS:-30}

if [ "${KARVOLINT_LAUNCH_INNER:-}" != 1 ]; then
  cmake --build "$build" --target karvolint karvolint_empty_window launch_timer >/dev/null
  exec env KARVOLINT_LAUNCH_INNER=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each program gets its own temporary folder, so that no other copy of karvolint on this machine
# answers the single-instance check, and its own data folder.
export TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/runtime LANG=en_US.UTF-8
mkdir -p "$TMPDIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
timer=$build/launch_timer
karvolint=$build/karvolint
empty=$build/karvolint_empty_window

value() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

first=$(APPDATA=$work/first KARVOLINT_FRAME_LOG=$work/frames "$timer" --settle-ms 4000 -- "$karvolint")
echo "first start: $(echo "$first" | value map_ms) ms to the window, peak $(( $(echo "$first" | value hwm_kb) / 1024 )) MB, $(( $(echo "$first" | value rss_kb) / 1024 )) MB resident after 4 s"
# The window logs each timeline that moved cards; the first one is the opening deal.
if [ -s "$work/frames" ]; then
  opening=$(head -n 1 "$work/frames")
  echo "opening deal on the first start: $(echo "$opening" | value frames) frames, the longest gap between two $(echo "$opening" | value longest_gap_ms) ms"
else
  echo "opening deal on the first start: no frames logged"
fi

# One start fills the data folder and the face cache of the timed runs.
APPDATA=$work/warm "$timer" --settle-ms 2000 -- "$karvolint" >/dev/null
: >"$work/empty" ; : >"$work/karvolint" ; : >"$work/ratios"
for run in $(seq 1 "$runs"); do
  if [ $((run % 2)) -eq 1 ]; then
    e=$("$timer" -- "$empty" | value map_ms)
    k=$(APPDATA=$work/warm "$timer" -- "$karvolint" | value map_ms)
  else
    k=$(APPDATA=$work/warm "$timer" -- "$karvolint" | value map_ms)
    e=$("$timer" -- "$empty" | value map_ms)
  fi
  echo "$e" >>"$work/empty"; echo "$k" >>"$work/karvolint"
  awk -v k="$k" -v e="$e" 'BEGIN { print k / e }' >>"$work/ratios"
  printf 'run %d: empty window %.1f ms, karvolint %.1f ms\n' "$run" "$e" "$k"
done
printf 'median: empty window %.1f ms, karvolint %.1f ms, ratio %.2f (median of the pairs)\n' \
  "$(median <"$work/empty")" "$(median <"$work/karvolint")" "$(median <"$work/ratios")"

later=$(APPDATA=$work/warm "$timer" --settle-ms 2000 -- "$karvolint")
echo "later start: peak $(( $(echo "$later" | value hwm_kb) / 1024 )) MB, $(( $(echo "$later" | value rss_kb) / 1024 )) MB resident after 2 s"
idle=$(APPDATA=$work/warm "$timer" --settle-ms 5000 --idle-s "$idle_seconds" -- "$karvolint")
echo "idle over ${idle_seconds} s: $(echo "$idle" | value cpu_ms) ms of processor time, $(echo "$idle" | value wakeups_per_s) wake-ups a second"
