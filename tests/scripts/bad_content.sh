#!/usr/bin/env bash
# A content or settings file the game cannot run with stops the game with a message
# naming the bad entry and a non-zero exit code.
. "$(dirname "$0")/lib.bash"

SRC="${OVRELUX_SOURCE_DIR:?OVRELUX_SOURCE_DIR must name the source folder}"

cp -r "$SRC/content" "$WORK/round"
sed -i 's/"routes"/"ruotes"/' "$WORK/round/round.json"
expect_exit 1 "a round map without routes" -- \
  env OVRELUX_CONTENT_DIR="$WORK/round" "$BIN" --headless --frames 30 --data-dir "$WORK/d1" &&
  expect_stderr "a round map without routes" "round.json: (top level).ruotes: unknown entry"

cp -r "$SRC/content" "$WORK/settings"
printf '{"savePassword": "too short"}\n' >"$WORK/settings/settings.json"
expect_exit 1 "a save password of the wrong form" -- \
  env OVRELUX_CONTENT_DIR="$WORK/settings" "$BIN" --headless --frames 30 --data-dir "$WORK/d2" &&
  expect_stderr "a save password of the wrong form" "savePassword"
grep -q "too short" "$WORK/err" && fail "the password's value reached the log"

# settings.json is held to the list of known entries, each with its range.
for bad in '"saveCooldown": -1' '"saveCooldown": 0' '"saveCooldown": 1e300' \
  '"saveCooldown": "soon"' '"autosaveEvery": 30'; do
  name="$(printf '%s' "$bad" | cut -d'"' -f2)"
  cp -r "$SRC/content" "$WORK/s-$name"
  sed -i "s/^{/{ $bad,/" "$WORK/s-$name/settings.json"
  expect_exit 1 "settings with $bad" -- \
    env OVRELUX_CONTENT_DIR="$WORK/s-$name" "$BIN" --headless --frames 30 --data-dir "$WORK/d4" &&
    expect_stderr "settings with $bad" "settings.json: entry \"$name\""
  rm -rf "$WORK/s-$name"
done

expect_exit 0 "the shipped content" -- "$BIN" --headless --frames 30 --data-dir "$WORK/d3"
finish
