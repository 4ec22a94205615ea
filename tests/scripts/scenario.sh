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

check_error 1 'frames 1000000000001\n' "frames needs one whole number from 0"
check_error 1 'seconds 1e300\n' "seconds needs one number"

expect_exit 1 "missing scenario file" -- "$BIN" --headless --scenario "$WORK/none.txt"
expect_stderr "missing scenario file" "cannot read the scenario"
mkdir "$WORK/folder.txt"
expect_exit 1 "a folder as the scenario" -- "$BIN" --headless --scenario "$WORK/folder.txt"
expect_stderr "a folder as the scenario" "folder.txt: cannot read the scenario: it is a folder"

# SIGTERM and SIGINT end a long scenario as they end any run: at the next frame,
# saving on the way out.
printf 'frames 100000000\n' >"$WORK/long.txt"
for signal in TERM INT; do
  "$BIN" --headless --data-dir "$WORK/signal-$signal" --scenario "$WORK/long.txt" \
    >/dev/null 2>"$WORK/err" &
  pid=$!
  sleep 1
  kill "-$signal" "$pid"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "SIG$signal: the scenario still runs 10 s later"
    kill -9 "$pid"
  fi
  code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "SIG$signal: exit $code: $(cat "$WORK/err")"
  [ -e "$WORK/signal-$signal/QuorvaneStandardSaveFile.qv" ] || fail "SIG$signal: nothing saved"
done
finish
