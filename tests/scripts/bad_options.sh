#!/usr/bin/env bash
# Every bad command line exits 2 with a message naming the problem on stderr.
. "$(dirname "$0")/lib.bash"

while IFS='|' read -r args pattern; do
  [ -z "$args" ] && continue
  # shellcheck disable=SC2086 # the table's arguments are split on purpose
  if expect_exit 2 "ovrelux $args" -- "$BIN" $args; then
    expect_stderr "ovrelux $args" "$pattern"
  fi
done <<'TABLE'
--bogus|unknown option '--bogus'
--headless --frames|--frames needs a value
--headless --frames -1|--frames needs a whole number
--headless --frames 1.5|--frames needs a whole number
--headless --frames 1000000000001|--frames needs a whole number from 0 to 1000000000000
--headless --seconds 1e18|--seconds is more than 1000000000000 frames
--headless --seconds 1 --frame-time 1e-300|--seconds is more than
--headless --seconds abc|--seconds needs a number
--headless --seconds nan|--seconds needs a number
--headless --frames 1 --frame-time 0|--frame-time needs a number
--frames 1 --frame-time 0.1|--frame-time is for headless runs
--headless --frames 1 --seed -3|--seed needs a whole number
--headless --frames 1 --seed 18446744073709551616|--seed needs a whole number
--headless --frames 1 --screenshot shot.bmp|ending in .png
--headless --frames 1 --seconds 1|not both
--headless=1 --frames 1|takes no value
--scenario x.txt|for headless runs
TABLE
finish
