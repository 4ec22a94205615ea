#!/usr/bin/env bash
# The landing page at rest in a window (under Xvfb, drawn by the software renderer)
# costs next to nothing: under 5 % of one core, read from /proc over four seconds.
. "$(dirname "$0")/lib.bash"

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed; skipping"
  exit 0
fi

# What an earlier run leaves: a save, so that the landing page shows without the
# first start's volume panel, and the painted sprites in the cache.
expect_exit 0 "earlier run" -- "$BIN" --headless --data-dir "$WORK/data" --frames 5 \
  --screenshot "$WORK/earlier.png"

cat >"$WORK/idle.sh" <<'SCRIPT'
SDL_RENDER_DRIVER=software "$1" --data-dir "$2" & pid=$!
sleep 4  # start-up, the first frames and the music's start are over
ticks() { local s; read -r -a s <"/proc/$pid/stat"; echo $((s[13] + s[14])); }
first=$(ticks)
sleep 2
second=$(ticks)
sleep 2
third=$(ticks)
kill -TERM "$pid"
wait "$pid" || exit 1
echo "$((second - first)) and $((third - second))"
echo $((third - first))
SCRIPT
if xvfb-run -a -s "-screen 0 800x1100x24" bash "$WORK/idle.sh" "$BIN" "$WORK/data" \
  >"$WORK/out" 2>"$WORK/err"; then
  ticks="$(tail -n 1 "$WORK/out")"
  # Clock ticks of CPU time over 4 s; 5 % of one core is 0.2 s of it.
  limit=$(($(getconf CLK_TCK) / 5))
  echo "the idle landing page used $(head -n 1 "$WORK/out") clock ticks of CPU in 2 + 2 s (limit $limit in 4 s)"
  [ "$ticks" -lt "$limit" ] || fail "the idle landing page used $ticks ticks in 4 s (limit $limit)"
else
  fail "the window run failed: $(cat "$WORK/err")"
fi
finish
