#!/usr/bin/env bash
# A headless screenshot of the main scene with a toast shows the toast: it differs
# from the bare scene and holds far more detail than a flat background (the toast
# covers part of the menu, so its picture need not be larger than the bare one).
. "$(dirname "$0")/lib.bash"

printf 'frames 10\n' >"$WORK/bare.txt"
printf 'frames 10\ntoast "Research complete: <b>Cooling</b>"\nframes 5\n' >"$WORK/toast.txt"

run() {
  expect_exit 0 "$1" -- "$BIN" --headless --frame-time 0.015625 --data-dir "$WORK/data-$1" \
    --scenario "$WORK/$1.txt" --screenshot "$WORK/$1.png"
}

if run bare && run toast; then
  bare=$(stat -c %s "$WORK/bare.png")
  toast=$(stat -c %s "$WORK/toast.png")
  cmp -s "$WORK/bare.png" "$WORK/toast.png" && fail "the toast is not in the screenshot"
  [ "$toast" -gt 20000 ] ||
    fail "the toast screenshot looks blank: $toast bytes, the bare scene $bare bytes"
  if [ -n "${OVRELUX_BUILD_DIR:-}" ]; then cp "$WORK/toast.png" "$OVRELUX_BUILD_DIR/main-scene-toast.png"; fi
fi
finish
