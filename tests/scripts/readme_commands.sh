#!/usr/bin/env bash
# Every command README.md shows runs and exits 0: the play commands for a few
# seconds each, then SIGTERM, which the game answers with a clean exit. scripts/test
# is what runs this test, and docs/make-screenshots.sh has its own test.
. "$(dirname "$0")/lib.bash"
: "${OVRELUX_SOURCE_DIR:?}" "${OVRELUX_BUILD_DIR:?}"
cd "$OVRELUX_SOURCE_DIR" || exit 1
# scripts/play builds and plays from the build tree under test.
export OVRELUX_BUILD_DIR

# Run by `bash -c` with scripts/play and its arguments: once the game has run for a
# few seconds, SIGTERM, and scripts/play must exit 0.
stop_after_a_while='
"$@" &
pid=$!
for _ in $(seq 600); do
  pgrep -P "$pid" -x ovrelux >/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  code=0; wait "$pid" || code=$?
  echo "ended by itself with exit $code" >&2
  exit 99
fi
kill -TERM "$pid"
wait "$pid"'

# The indented command lines (comments dropped) and the inline `scripts/...` ones.
mapfile -t commands < <(
  {
    sed -n 's/^    \(scripts\/[^#]*\).*/\1/p' README.md
    grep -o '`\(scripts\|docs\)/[^`]*`' README.md | tr -d '`'
  } | sed 's/[[:space:]]*$//' | sort -u
)
[ "${#commands[@]}" -gt 0 ] || fail "no command found in README.md"

for command in "${commands[@]}"; do
  echo "== $command"
  read -ra words <<<"$command"
  case "$command" in
    "scripts/test" | "docs/make-screenshots.sh") ;;
    "scripts/play --help")
      expect_exit 0 "$command" -- timeout 120 "${words[@]}" && grep -q -- "--headless" "$WORK/out" ||
        fail "$command: no usage text"
      ;;
    "scripts/play --headless")
      expect_exit 0 "$command" -- bash -c "$stop_after_a_while" bash "${words[@]}"
      ;;
    "scripts/play")
      if command -v xvfb-run >/dev/null; then
        # A window needs a display: the X server of xvfb-run.
        expect_exit 0 "$command (under Xvfb)" -- \
          xvfb-run -a bash -c "$stop_after_a_while" bash "${words[@]}"
      else
        echo "xvfb-run is not installed; $command not run"
      fi
      ;;
    "docs/make-progression.sh")
      # Both bots for three minutes of play instead of 24 hours, into a folder of the test.
      if expect_exit 0 "$command" -- env OVRELUX_BINARY="$OVRELUX_BUILD_DIR/ovrelux" \
        timeout 120 "${words[@]}" "$WORK/progression" 0.05; then
        [ -s "$WORK/progression/progression.png" ] || fail "$command: no chart"
      fi
      ;;
    scripts/fuzz\ *)
      # The same targets, for two seconds instead of the time shown.
      if command -v clang++-14 >/dev/null || command -v clang++ >/dev/null; then
        expect_exit 0 "$command" -- timeout 600 "${words[0]}" 2 "${words[@]:2}"
      else
        echo "clang is not installed; $command not run"
      fi
      ;;
    *) fail "README.md shows '$command', which this test does not run" ;;
  esac
done
finish
