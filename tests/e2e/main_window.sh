# Sourced by the scripts that run the real program: finding its main window and closing it as a
# user does. Both need xdotool and an X display.

# The main window is the one of the program's windows that has the table's size.
main_window() {
  local w width
  for w in $(xdotool search --onlyvisible --class karvolint 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ "${width:-0}" -ge 600 ] && { echo "$w"; return; }
  done
}

# Prints the main window's id once it is mapped, or nothing when none appears within 20 seconds.
wait_for_main_window() {
  local win=""
  for _ in $(seq 1 200); do win=$(main_window); [ -n "$win" ] && break; sleep 0.1; done
  echo "$win"
}

# Presses Alt+F4 on the window and waits up to 10 seconds for the process to end; fails when it
# is still running then.
close_with_alt_f4() {
  local win=$1 pid=$2
  # Real key presses (XTEST) go to the focused window; sent events would be ignored by the toolkit.
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  xdotool key alt+F4
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
