#!/usr/bin/env bash
# A windowed start where no display is found says so and exits 1 instead of running
# unseen on SDL's offscreen or dummy driver; scripts/play passes that on.
. "$(dirname "$0")/lib.bash"

message="no display found; use --headless"
for driver in "" offscreen dummy; do
  what="no display${driver:+, SDL_VIDEODRIVER=$driver}"
  if expect_exit 1 "$what" -- env -u DISPLAY -u WAYLAND_DISPLAY ${driver:+SDL_VIDEODRIVER=$driver} \
    timeout 20 "$BIN" --data-dir "$WORK/data"; then
    expect_stderr "$what" "$message"
  fi
done

if [ -n "${OVRELUX_SOURCE_DIR:-}" ] && [ -n "${OVRELUX_BUILD_DIR:-}" ]; then
  if expect_exit 1 "scripts/play with no display" -- env -u DISPLAY -u WAYLAND_DISPLAY \
    timeout 60 "$OVRELUX_SOURCE_DIR/scripts/play"; then
    expect_stderr "scripts/play with no display" "$message"
  fi
fi
finish
