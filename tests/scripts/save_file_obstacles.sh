#!/usr/bin/env bash
# Something at the save file's place that the game cannot open (a named pipe, a
# folder, a file it may not read) is not damage: it is neither moved aside nor
# replaced, the start does not hang, the message names the file, and the run exits 1
# because nothing could be saved.
. "$(dirname "$0")/lib.bash"

DATA="$WORK/data"
FILE="$DATA/QuorvaneStandardSaveFile.qv"
printf 'save\n' >"$WORK/save.txt"

fresh_save() {
  rm -rf "$DATA"
  expect_exit 0 "a first save" -- "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/save.txt"
  rm -f "$FILE.bak"
}

check_left_alone() {
  local what="$1"
  expect_stderr "$what" "$FILE"
  expect_stderr "$what" "progress could not be saved"
  if ls "$DATA" | grep -q unreadable; then fail "$what: moved aside: $(ls "$DATA")"; fi
}

fresh_save
rm -f "$FILE"
mkfifo "$FILE"
expect_exit 1 "a named pipe" -- timeout 60 "$BIN" --headless --frames 30 --data-dir "$DATA" &&
  check_left_alone "a named pipe"
[ -p "$FILE" ] || fail "the named pipe was replaced"

rm -f "$FILE"
mkdir "$FILE"
expect_exit 1 "a folder" -- "$BIN" --headless --frames 30 --data-dir "$DATA" &&
  check_left_alone "a folder" && expect_stderr "a folder" "it is a folder"
[ -d "$FILE" ] || fail "the folder was replaced"

# A file the game may not read: root reads everything, so root runs the game as nobody
# in a folder nobody owns, with the file kept to root.
if [ "$(id -u)" -eq 0 ]; then
  fresh_save
  use_other_user
  mkdir -p "$WORK/cache"
  chown 65534:65534 "$DATA" "$WORK/cache"
  chmod 600 "$FILE"
  cp "$FILE" "$WORK/before"
  expect_exit 1 "no permission to read" -- \
    "${as_other[@]}" env XDG_CACHE_HOME="$WORK/cache" \
    "$OTHER_BIN" --headless --frames 30 --data-dir "$DATA" &&
    check_left_alone "no permission to read" &&
    expect_stderr "no permission to read" "Permission denied"
  cmp -s "$FILE" "$WORK/before" || fail "the unreadable save file was changed"
fi
finish
