#!/usr/bin/env bash
# A game killed (kill -9) while it saves over and over never loses its save: after
# every kill the next start reads the game saved before (same start date) and no
# file has been moved aside as unreadable.
. "$(dirname "$0")/lib.bash"

DATA="$WORK/data"
printf 'save\ndump-save "%s"\n' "$WORK/first.json" >"$WORK/first.txt"
printf 'save 100000\n' >"$WORK/busy.txt"
printf 'dump-save "%s"\n' "$WORK/after.json" >"$WORK/check.txt"

expect_exit 0 "first save" -- "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/first.txt"
started="$(grep -o '"DateStarted":"[^"]*"' "$WORK/first.json")"
[ -n "$started" ] || fail "the first dump has no start date"

for round in $(seq 1 20); do
  "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/busy.txt" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%02d' $((RANDOM % 40 + 5)))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -f "$WORK/after.json"
  if expect_exit 0 "round $round: start after the kill" -- \
    "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/check.txt"; then
    grep -q -- "$started" "$WORK/after.json" ||
      fail "round $round: the saved game was lost: $(head -c 300 "$WORK/after.json")"
    if grep -q "cannot be read" "$WORK/err"; then fail "round $round: $(cat "$WORK/err")"; fi
  fi
done
if ls "$DATA" | grep -q unreadable; then fail "files were moved aside: $(ls "$DATA")"; fi
finish
