#!/usr/bin/env bash
# Something in place of one of the game's small files (a named pipe, a folder, a file
# it may not read) never blocks the start: the run ends, the message names the file,
# and what is in the way is left there (an id or preferences that cannot be read are
# not replaced; the notifications file is set aside). A huge preferences file is not
# read: it is damage, moved aside.
. "$(dirname "$0")/lib.bash"

DATA="$WORK/data"
CACHE="$WORK/cache"
printf 'frames 30\nsave\n' >"$WORK/run.txt"
chmod 644 "$WORK/run.txt"
use_other_user

# FILE|FOLDER|WHAT THE MESSAGE SAYS|LEFT IN PLACE (yes: the obstacle stays where it was)
TABLE='preferences.json|data|The preferences file|yes
device-id|data|The game plays offline|yes
notifications.json|data|The notifications file|no
cloud-choice-pending|data|The cloud copy is held|yes
sounds.cache|cache|The cache file|no
sprites.cache|cache|The cache file|no'

# run KIND FILE: a run with a screenshot (the sprites are drawn) under a time limit.
run() {
  local kind="$1" name="$2" what="$3"
  local runner=() game="$BIN"
  if [ "$kind" = unreadable ]; then runner=("${as_other[@]}") game="$OTHER_BIN"; fi
  expect_exit_any "$what" -- timeout 20 "${runner[@]}" env XDG_CACHE_HOME="$CACHE" \
    "$game" --headless --data-dir "$DATA" --scenario "$WORK/run.txt" --screenshot "$CACHE/shot.png"
}

# expect_exit_any DESCRIPTION -- COMMAND...: any exit but the time limit's.
expect_exit_any() {
  local what="$1"
  shift 2
  local got=0
  "$@" >"$WORK/out" 2>"$WORK/err" || got=$?
  [ "$got" -ne 124 ] || fail "$what: the run hung"
}

while IFS='|' read -r name folder message stays; do
  for kind in pipe folder unreadable; do
    rm -rf "$DATA" "$CACHE"
    mkdir -p "$DATA" "$CACHE/ovrelux"
    if [ "$folder" = data ]; then place="$DATA/$name"; else place="$CACHE/ovrelux/$name"; fi
    case "$kind" in
      pipe) mkfifo "$place" ;;
      folder) mkdir "$place" ;;
      unreadable)
        echo "0123456789abcdef0123456789abcdef" >"$place"
        chmod 000 "$place"
        # Root reads everything: nobody runs the game, in folders it owns.
        if [ "$(id -u)" -eq 0 ]; then
          chown -R 65534:65534 "$DATA" "$CACHE"
          chown 0:0 "$place"
        fi
        ;;
    esac
    what="$name as a $kind"
    run "$kind" "$name" "$what"
    expect_stderr "$what" "$place"
    expect_stderr "$what" "$message"
    if [ "$stays" = yes ]; then
      case "$kind" in
        pipe) [ -p "$place" ] || fail "$what: the named pipe was replaced" ;;
        folder) [ -d "$place" ] || fail "$what: the folder was replaced" ;;
        unreadable) [ "$(stat -c %a "$place")" = 0 ] || fail "$what: the file was replaced" ;;
      esac
    fi
  done
done <<<"$TABLE"

# A 2 GiB preferences file (sparse: it takes no room) is refused by its size, unread.
rm -rf "$DATA" "$CACHE"
mkdir -p "$DATA"
truncate -s 2G "$DATA/preferences.json"
expect_exit_any "a 2 GiB preferences file" -- timeout 20 env XDG_CACHE_HOME="$CACHE" \
  "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/run.txt"
expect_stderr "a 2 GiB preferences file" "larger than"
ls "$DATA" | grep -q '^preferences.json.unreadable-' || fail "the huge file was not moved aside"
finish
