#!/usr/bin/env bash
# One running game to a data folder: a second game (headless, or a bot) on a folder
# that a running game holds says which folder is in use and exits 1 before it reads
# or writes anything there. The hold ends with the game, also when it is killed.
. "$(dirname "$0")/lib.bash"

DATA="$WORK/data"
LOCK="$DATA/in-use.lock"
printf 'save\n' >"$WORK/save.txt"

# snapshot: every file of the data folder with its size, time and checksum.
snapshot() {
  (cd "$DATA" && for f in $(ls -A | sort); do
    printf '%s %s ' "$f" "$(stat -c '%s %Y.%y' "$f")"
    if [ -f "$f" ]; then md5sum <"$f"; else echo; fi
  done)
}

# start_holder: a game that runs until stopped; waits until it holds the folder.
start_holder() {
  "$BIN" --headless --data-dir "$DATA" >/dev/null 2>"$WORK/holder.err" &
  holder=$!
  for _ in $(seq 1 200); do
    [ "$(cat "$LOCK" 2>/dev/null)" = "$holder" ] && return 0
    sleep 0.05
  done
  fail "the running game does not hold the folder: $(cat "$WORK/holder.err")"
}

start_holder
sleep 1 # the start's own writes are done
snapshot >"$WORK/before"
while IFS='|' read -r what args; do
  # shellcheck disable=SC2086 # the table's arguments are split on purpose
  if expect_exit 1 "a second game, $what" -- timeout 20 "$BIN" --headless $args --data-dir "$DATA"; then
    expect_stderr "a second game, $what" "the data folder \"$DATA\" is in use by another running game (process $holder)"
    [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "a second game, $what: more than one line: $(cat "$WORK/err")"
  fi
done <<TABLE
for some frames|--frames 30
with a scenario that saves|--scenario $WORK/save.txt
as a bot|--bot lazy --hours 0.01 --report $WORK/bot.csv
TABLE
snapshot >"$WORK/after"
diff "$WORK/before" "$WORK/after" >/dev/null || fail "the second games changed the folder: $(diff "$WORK/before" "$WORK/after")"
[ ! -e "$WORK/bot.csv" ] || fail "the refused bot wrote its report"

# A stop by signal, and a kill, let the next game start.
kill -TERM "$holder"
wait "$holder" || fail "the holder did not end cleanly: $(cat "$WORK/holder.err")"
expect_exit 0 "a game after the first stopped" -- "$BIN" --headless --frames 30 --data-dir "$DATA"
start_holder
kill -KILL "$holder"
wait "$holder" 2>/dev/null
expect_exit 0 "a game after the first was killed" -- "$BIN" --headless --frames 30 --data-dir "$DATA"
finish
