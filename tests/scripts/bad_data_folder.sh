#!/usr/bin/env bash
# A data folder the game cannot save into (under a file, a file itself, one it may not
# write) does not stop the game: it plays, says why on stderr, and the run exits 1
# because its progress was not saved.
. "$(dirname "$0")/lib.bash"

touch "$WORK/not-a-folder"
cat >"$WORK/save.scenario" <<'SCENARIO'
frames 5
save
frames 5
SCENARIO

# The window shows why nothing is saved: the picture differs from a run that saves.
shot=(--headless --frames 200 --frame-time 0.015625 --seed 4)
expect_exit 0 "a data folder that works" -- \
  "$BIN" "${shot[@]}" --data-dir "$WORK/fine" --screenshot "$WORK/fine.png"
expect_exit 1 "data folder under a file" -- \
  "$BIN" "${shot[@]}" --data-dir "$WORK/not-a-folder/ovrelux" --screenshot "$WORK/notice.png" &&
  expect_stderr "data folder under a file" "cannot be created" &&
  expect_stderr "data folder under a file" "progress could not be saved"
cmp -s "$WORK/fine.png" "$WORK/notice.png" && fail "the screenshot shows no notice"
if [ -n "${OVRELUX_BUILD_DIR:-}" ]; then cp "$WORK/notice.png" "$OVRELUX_BUILD_DIR/save-problem-notice.png"; fi

expect_exit 1 "saving into a data folder under a file" -- \
  "$BIN" --headless --scenario "$WORK/save.scenario" --data-dir "$WORK/not-a-folder/ovrelux" &&
  expect_stderr "saving into a data folder under a file" "was not written"
[ ! -e "$WORK/not-a-folder/ovrelux" ] || fail "something was written under a file"

expect_exit 1 "data folder that is a file" -- \
  "$BIN" --headless --frames 30 --data-dir "$WORK/not-a-folder" &&
  expect_stderr "data folder that is a file" "is not a folder"

# A folder the game may not write: root may write anywhere, so root runs the game as
# nobody.
use_other_user
chmod 755 "$WORK"
mkdir -p "$WORK/read-only" "$WORK/cache"
chmod 555 "$WORK/read-only"
chmod 777 "$WORK/cache"
chmod 644 "$WORK/save.scenario"
expect_exit 1 "read-only data folder" -- "${as_other[@]}" env XDG_CACHE_HOME="$WORK/cache" \
  "$OTHER_BIN" --headless --scenario "$WORK/save.scenario" --data-dir "$WORK/read-only" &&
  expect_stderr "read-only data folder" "cannot be written (Permission denied)"
[ -z "$(ls -A "$WORK/read-only")" ] || fail "something was written into the read-only folder"
finish
