#!/usr/bin/env bash
# A data folder that cannot be made or written does not stop the game: it runs, says
# why on stderr, and a save that cannot be written is reported, not claimed.
. "$(dirname "$0")/lib.bash"

touch "$WORK/not-a-folder"
cat >"$WORK/save.scenario" <<'SCENARIO'
frames 5
save
frames 5
SCENARIO

expect_exit 0 "data folder under a file" -- \
  "$BIN" --headless --frames 30 --data-dir "$WORK/not-a-folder/ovrelux" &&
  expect_stderr "data folder under a file" "cannot be created"

expect_exit 0 "saving into a data folder under a file" -- \
  "$BIN" --headless --scenario "$WORK/save.scenario" --data-dir "$WORK/not-a-folder/ovrelux" &&
  expect_stderr "saving into a data folder under a file" "was not written"
[ ! -e "$WORK/not-a-folder/ovrelux" ] || fail "something was written under a file"
finish
