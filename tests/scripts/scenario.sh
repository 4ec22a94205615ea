#!/usr/bin/env bash
# Scenarios: a good one runs to the end; a bad line stops the run with FILE:LINE.
. "$(dirname "$0")/lib.bash"

good="$WORK/good.txt"
cat >"$good" <<'SCENARIO'
# a comment, then a blank line

frames 10
seconds 0.5   # a trailing comment
frames "3"
SCENARIO
expect_exit 0 "good scenario" -- "$BIN" --headless --scenario "$good"

check_error() {
  local line="$1" body="$2" pattern="$3"
  local file="$WORK/bad.txt"
  printf '%b' "$body" >"$file"
  if expect_exit 1 "scenario: $pattern" -- "$BIN" --headless --scenario "$file"; then
    expect_stderr "scenario: $pattern" "$file:$line: $pattern"
  fi
}
check_error 3 'frames 1\n\nfly away\n' "unknown command 'fly'"
check_error 2 '# c\nframes\n' "frames needs one whole number"
check_error 1 'frames ten\n' "frames needs one whole number"
check_error 2 'frames 1\nseconds -1\n' "seconds needs one number"
check_error 1 'frames "1\n' "a quoted word is not closed"
check_error 1 'frames "\\q"\n' 'unknown escape'

expect_exit 1 "missing scenario file" -- "$BIN" --headless --scenario "$WORK/none.txt"
expect_stderr "missing scenario file" "cannot read the scenario"
finish
