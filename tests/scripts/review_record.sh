#!/usr/bin/env bash
# The review prompt's stand-in records each prompt in the data folder's review.jsonl:
# a start with the credits below the threshold asks nothing, the next start with
# more asks once and says so there.
. "$(dirname "$0")/lib.bash"

SRC="${OVRELUX_SOURCE_DIR:?OVRELUX_SOURCE_DIR must name the source folder}"

# The developer buttons give the credits that make the next start ask (the back key
# first closes the first-start volume panel over them).
cp -r "$SRC/content" "$WORK/content"
sed -i 's/^{/{ "developerButtons": true,/' "$WORK/content/settings.json"
export OVRELUX_CONTENT_DIR="$WORK/content"
data="$WORK/data"
record="$data/review.jsonl"

printf 'seconds 3\nback\nclick MainMenu/Pages/Landing/AddCredits\nframes 2\n' >"$WORK/credits.txt"
expect_exit 0 "a first start" -- "$BIN" --headless --data-dir "$data" --scenario "$WORK/credits.txt"
[ -e "$record" ] && fail "a start without credits asked for a review: $(cat "$record")"

printf 'seconds 3\n' >"$WORK/start.txt"
expect_exit 0 "a start with credits" -- "$BIN" --headless --data-dir "$data" --scenario "$WORK/start.txt"
if [ ! -s "$record" ]; then
  fail "a start with credits above the threshold left no review record"
else
  [ "$(wc -l <"$record")" -eq 1 ] || fail "one start asked more than once: $(cat "$record")"
  grep -Eq '^\{"Time":"[0-9]{4}-[0-9]{2}-[0-9]{2}T[^"]*","Review":"offered","Flow":1\}$' "$record" ||
    fail "the review record reads: $(cat "$record")"
fi

finish
