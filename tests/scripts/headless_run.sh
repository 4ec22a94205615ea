#!/usr/bin/env bash
# A headless run of frames or seconds exits 0; --help prints the usage.
. "$(dirname "$0")/lib.bash"

expect_exit 0 "300 frames" -- "$BIN" --headless --frames 300 --data-dir "$WORK/data"
expect_exit 0 "1 second at 1/64" -- "$BIN" --headless --seconds 1 --frame-time 0.015625 --seed 7
expect_exit 0 "zero frames" -- "$BIN" --headless --frames=0
expect_exit 0 "help" -- "$BIN" --help && grep -q -- "--headless" "$WORK/out" || fail "help text"
finish
