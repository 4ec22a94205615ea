#!/usr/bin/env bash
# Screenshots: --screenshot and the scenario command write PNG files in headless runs;
# a UI command naming no widget stops the scenario with its line.
. "$(dirname "$0")/lib.bash"

is_png() {
  local what="$1" file="$2"
  if [ ! -s "$file" ] || [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
    fail "$what: $file is not a PNG"
  fi
}

expect_exit 0 "headless --screenshot" -- "$BIN" --headless --frames 3 --screenshot "$WORK/last.png"
is_png "headless --screenshot" "$WORK/last.png"

scenario="$WORK/shots.txt"
cat >"$scenario" <<SCENARIO
frames 2
screenshot "$WORK/first.png"
frames 2
SCENARIO
expect_exit 0 "scenario screenshot" -- "$BIN" --headless --scenario "$scenario"
is_png "scenario screenshot" "$WORK/first.png"

printf 'frames 1\nclick No/Such/Widget\n' >"$WORK/missing.txt"
if expect_exit 1 "click on a missing widget" -- "$BIN" --headless --scenario "$WORK/missing.txt"; then
  expect_stderr "click on a missing widget" "missing.txt:2: no active widget No/Such/Widget"
fi
finish
