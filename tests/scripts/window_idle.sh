#!/usr/bin/env bash
# The landing page at rest in a window (under Xvfb, drawn by the software renderer)
# costs next to nothing: under 5 % of one core, read from /proc over four seconds.
. "$(dirname "$0")/lib.bash"

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed; skipping"
  exit 0
fi

# A save from an earlier run, so that the landing page shows without the first
# start's volume panel.
expect_exit 0 "earlier run" -- "$BIN" --headless --data-dir "$WORK/data" --frames 5

cat >"$WORK/idle.sh" <<'SCRIPT'
SDL_RENDER_DRIVER=software "$1" --data-dir "$2" & pid=$!
sleep 3  # start-up, the first frames and the music's start are over
ticks() { local s; read -r -a s <"/proc/$pid/stat"; echo $((s[13] + s[14])); }
before=$(ticks)
sleep 4
after=$(ticks)
kill -TERM "$pid"
wait "$pid" || exit 1
echo $((after - before))
SCRIPT
if xvfb-run -a -s "-screen 0 800x1100x24" bash "$WORK/idle.sh" "$BIN" "$WORK/data" \
  >"$WORK/out" 2>"$WORK/err"; then
  ticks="$(tail -n 1 "$WORK/out")"
  # Clock ticks of CPU time over 4 s; 5 % of one core is 0.2 s of it.
  limit=$(($(getconf CLK_TCK) / 5))
  echo "the idle landing page used $ticks clock ticks of CPU in 4 s (limit $limit)"
  [ "$ticks" -lt "$limit" ] || fail "the idle landing page used $ticks ticks in 4 s (limit $limit)"
else
  fail "the window run failed: $(cat "$WORK/err")"
fi
finish
