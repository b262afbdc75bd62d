#!/usr/bin/env bash
# End to end under a virtual X server: the program starts and maps its window, a second copy hands
# over to the first and ends, Alt+F4 closes the first, and the data folder then holds the store.
# Usage: start_and_second_copy.sh BUILD_DIR   (run inside xvfb-run)
set -euo pipefail
build=$1
. "$(dirname "$0")/environment.sh"
trap 'kill "${first:-}" 2>/dev/null || true; rm -rf "$e2e_root"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"

"$build/karvolint" &
first=$!
win=$(wait_for_main_window)
[ -n "$win" ] || { echo "the main window did not appear"; exit 1; }

# The second copy must end by itself, quickly, and leave the first running.
timeout 20 "$build/karvolint" || { echo "the second copy did not end"; exit 1; }
kill -0 "$first" || { echo "the first copy ended"; exit 1; }

close_with_alt_f4 "$win" "$first" || { echo "Alt+F4 did not close the window"; exit 1; }
size=$(stat -c %s "$data/Karvolint 7.2/properties.dat")
[ "$size" = 173176 ] || { echo "properties.dat has $size bytes"; exit 1; }
echo "end-to-end start, hand-over and close: ok"
