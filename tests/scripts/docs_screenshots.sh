#!/usr/bin/env bash
# The screenshots in docs/ are what the game draws today: docs/make-screenshots.sh
# takes them again into a temporary folder, and each must equal its copy in docs/
# byte for byte. Every image README.md shows is among them, but the progression
# chart.
. "$(dirname "$0")/lib.bash"
: "${OVRELUX_SOURCE_DIR:?}"
docs="$OVRELUX_SOURCE_DIR/docs"
retake="retake them with: OVRELUX_BINARY=$BIN docs/make-screenshots.sh"

if ! OVRELUX_BINARY="$BIN" bash "$docs/make-screenshots.sh" "$WORK/shots" >"$WORK/out" 2>"$WORK/err"; then
  fail "docs/make-screenshots.sh failed: $(cat "$WORK/err")"
fi
for shot in "$WORK"/shots/*.png; do
  [ -e "$shot" ] || { fail "docs/make-screenshots.sh took no picture"; break; }
  name="$(basename "$shot")"
  if [ ! -e "$docs/$name" ]; then
    fail "docs/$name is missing; $retake"
  elif ! cmp -s "$shot" "$docs/$name"; then
    fail "docs/$name differs from what the game draws now; $retake"
    if [ -n "${OVRELUX_BUILD_DIR:-}" ]; then
      mkdir -p "$OVRELUX_BUILD_DIR/docs-now" && cp "$shot" "$OVRELUX_BUILD_DIR/docs-now/$name"
    fi
  fi
done
while read -r image; do
  # The progression chart is docs/make-progression.sh's.
  [ "$image" = docs/progression.png ] && continue
  [ -e "$WORK/shots/$(basename "$image")" ] ||
    fail "README.md shows $image, which docs/make-screenshots.sh does not take"
done < <(grep -o '(docs/[^)]*\.png)' "$OVRELUX_SOURCE_DIR/README.md" | tr -d '()')
finish
