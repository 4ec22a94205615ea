#!/usr/bin/env bash
# The painted sprites and the synthesised sounds are kept in the cache folder: a
# second run uses them and draws the very same picture; a damaged or cut-short cache
# file is made again, byte for byte the same; a cache folder that cannot be made
# just means no cache.
. "$(dirname "$0")/lib.bash"

cache="$XDG_CACHE_HOME/ovrelux"
printf 'frames 30\n' >"$WORK/landing.txt"
shoot() {  # NAME [VARIABLE=VALUE...]: the landing page as NAME.png
  local name="$1"
  shift
  expect_exit 0 "$name" -- env "$@" "$BIN" --headless --seed 7 --data-dir "$WORK/data-$name" \
    --scenario "$WORK/landing.txt" --screenshot "$WORK/$name.png"
}

shoot first
for file in sprites.cache sounds.cache; do
  [ -s "$cache/$file" ] || fail "the first run left no $file"
  cp "$cache/$file" "$WORK/$file.made"
done
touch -d '2000-01-01' "$cache"/*.cache

shoot cached
cmp -s "$WORK/first.png" "$WORK/cached.png" || fail "the picture drawn from the cache differs"
[ -n "$(find "$cache" -name '*.cache' -newermt '2001-01-01')" ] &&
  fail "the second run made the cache again"

printf 'X' | dd of="$cache/sprites.cache" bs=1 seek=100000 conv=notrunc 2>/dev/null
truncate -s 1000 "$cache/sounds.cache"
shoot repaired
cmp -s "$WORK/first.png" "$WORK/repaired.png" || fail "the picture after a damaged cache differs"
for file in sprites.cache sounds.cache; do
  cmp -s "$cache/$file" "$WORK/$file.made" || fail "$file was not made again as it was"
done
[ -z "$(ls -A "$cache" | grep -v '\.cache$')" ] || fail "temporary files left: $(ls -A "$cache")"

: >"$WORK/not-a-folder"
shoot uncached XDG_CACHE_HOME="$WORK/not-a-folder"
cmp -s "$WORK/first.png" "$WORK/uncached.png" || fail "the picture without a cache differs"
finish
