#!/usr/bin/env bash
# SIGTERM and SIGINT end a headless run within a moment also in the middle of a long
# scenario command (save 100000 runs for minutes), as they end any run: exit 0, the
# save written and readable by the next start.
. "$(dirname "$0")/lib.bash"

DATA="$WORK/data"
printf 'save 100000\n' >"$WORK/busy.txt"
printf 'dump-save "%s"\n' "$WORK/after.json" >"$WORK/check.txt"

for signal in TERM INT; do
  rm -rf "$DATA" "$WORK/after.json"
  "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/busy.txt" >/dev/null 2>"$WORK/busy.err" &
  pid=$!
  for _ in $(seq 1 200); do
    [ -e "$DATA/QuorvaneStandardSaveFile.qv.bak" ] && break # saving over and over
    sleep 0.05
  done
  sleep 0.3
  kill -s "$signal" "$pid"
  sent=$(date +%s%N)
  # Ended within 3 s (the command on its own runs for minutes)?
  for _ in $(seq 1 60); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  took=$((($(date +%s%N) - sent) / 1000000))
  if kill -0 "$pid" 2>/dev/null; then
    fail "SIG$signal: save 100000 still runs ${took} ms after the signal"
    kill -KILL "$pid"
  fi
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal: exit $status, expected 0: $(cat "$WORK/busy.err")"
  if grep -q "could not be saved\|was not written" "$WORK/busy.err"; then
    fail "SIG$signal: $(cat "$WORK/busy.err")"
  fi
  if expect_exit 0 "SIG$signal: the next start" -- \
    "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/check.txt"; then
    grep -q '"DateStarted"' "$WORK/after.json" || fail "SIG$signal: no saved game after the stop"
    if grep -q "cannot be read" "$WORK/err"; then fail "SIG$signal: $(cat "$WORK/err")"; fi
  fi
done
finish
