#!/usr/bin/env bash
# A display that goes away under a running window: the X server stops, another
# program kills the window's connection (xkill) or destroys the window. Each time the
# game saves, says so in one line and exits with 1, instead of dying unsaved on
# Xlib's error.
. "$(dirname "$0")/lib.bash"

for tool in Xvfb xwininfo xkill; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed; skipping"
    exit 0
  fi
done

# A few lines of Xlib that destroy a window of another program.
destroyer=""
if command -v cc >/dev/null; then
  cat >"$WORK/destroy.c" <<'C'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL || argc != 2) return 2;
  XDestroyWindow(display, (Window)strtoul(argv[1], NULL, 0));
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
C
  cc -o "$WORK/destroy" "$WORK/destroy.c" -lX11 2>"$WORK/cc-err" && destroyer="$WORK/destroy"
fi
[ -n "$destroyer" ] || echo "no C compiler with Xlib; the destroyed window is not tried"

# start_x: an X server of our own, on a free display, in $x_pid and $DISPLAY.
start_x() {
  : >"$WORK/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 800x1000x24 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  x_pid=$!
  for _ in $(seq 1 400); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$WORK/display")"
}

# game_window: the id of the game's window, once it shows (empty after 15 s).
game_window() {
  local id=""
  for _ in $(seq 1 150); do
    id="$(xwininfo -root -tree 2>/dev/null | awk '/"Ovrelux"/ { print $1; exit }')"
    [ -n "$id" ] && break
    sleep 0.1
  done
  printf '%s' "$id"
}

# lose HOW: runs the game, plays a moment, takes the display away by HOW and checks
# the end.
lose() {
  local how="$1" data="$WORK/data-$1"
  start_x
  # The destroyed window is drawn in SDL's software renderer: Xvfb's OpenGL is Mesa's
  # llvmpipe, whose drawing threads can crash in Mesa when the window is destroyed
  # while the first frames are drawn, which is not what this test is about.
  local -a driver=()
  [ "$how" = destroy ] && driver=(SDL_RENDER_DRIVER=software)
  env "${driver[@]}" "$BIN" --data-dir "$data" >"$WORK/out" 2>"$WORK/err" &
  local pid=$!
  local window
  window="$(game_window)"
  if [ -z "$window" ]; then
    fail "$how: the window did not show; stderr: $(cat "$WORK/err")"
    kill "$pid" "$x_pid" 2>/dev/null
    wait "$pid" "$x_pid" 2>/dev/null
    return
  fi
  # A moment of play; SDL may make the window again for its renderer meanwhile, so
  # its id is read once more.
  sleep 1
  window="$(game_window)"
  touch "$WORK/before-loss"
  case "$how" in
    server) kill -TERM "$x_pid" ;;
    xkill) xkill -id "$window" >/dev/null ;;
    destroy) "$destroyer" "$window" ;;
  esac
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$how: the game still runs 10 s after losing its display"
    kill -9 "$pid"
  fi
  local code=0
  wait "$pid" || code=$?
  kill "$x_pid" 2>/dev/null
  wait "$x_pid" 2>/dev/null
  [ "$code" -eq 1 ] || fail "$how: exit $code, expected 1; stderr: $(cat "$WORK/err")"
  local said
  # One line about the display or the window (the run's missing backend and sound
  # device have lines of their own).
  said="$(grep '^ovrelux: ' "$WORK/err" | grep -c 'display\|window')"
  [ "$said" -eq 1 ] || fail "$how: $said lines from the game, expected one: $(cat "$WORK/err")"
  grep -q "the game was saved and stops" "$WORK/err" ||
    fail "$how: it does not say the game was saved: $(cat "$WORK/err")"
  grep -q "X Error\|XIO" "$WORK/err" && fail "$how: Xlib's own error reached stderr: $(cat "$WORK/err")"
  [ -n "$(find "$data" -name QuorvaneStandardSaveFile.qv -newer "$WORK/before-loss")" ] ||
    fail "$how: no save written after the display went away"
}

lose server
grep -q "connection to the display was lost" "$WORK/err" || fail "server: $(cat "$WORK/err")"
lose xkill
grep -q "connection to the display was lost" "$WORK/err" || fail "xkill: $(cat "$WORK/err")"
if [ -n "$destroyer" ]; then
  lose destroy
  grep -q "window was destroyed by another program" "$WORK/err" || fail "destroy: $(cat "$WORK/err")"
fi

finish
