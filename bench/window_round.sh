#!/usr/bin/env bash
# A running round in a window under Xvfb, drawn by the software renderer, as
# tests/scripts/window_idle.sh measures the idle landing page: the share of one core
# the game uses over four seconds of a round (goal: under 10 %). Needs xvfb-run and
# xdotool, which clicks "Start round".
#
#     bench/window_round.sh [BINARY]     (default build/ovrelux)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-${OVRELUX_BINARY:-$here/../build/ovrelux}}"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CACHE_HOME="$work/cache" LC_ALL=C.UTF-8 TZ=UTC
mkdir -p "$HOME"
# What an earlier run leaves: a save (no first-start volume panel) and the cache.
"$bin" --headless --data-dir "$work/data" --frames 5 --screenshot "$work/earlier.png" >/dev/null

cat >"$work/round.sh" <<'SCRIPT'
SDL_RENDER_DRIVER=software "$1" --data-dir "$2" & pid=$!
sleep 4  # start-up and the first frames are over
window=$(xdotool search --sync --pid "$pid" | head -n 1)
# "Start round" on the landing page of the 540x960 window.
xdotool mousemove --window "$window" 270 527 click 1
sleep 3  # the round's first workers are on their way
ticks() { local s; read -r -a s <"/proc/$pid/stat"; echo $((s[13] + s[14])); }
first=$(ticks)
sleep 4
second=$(ticks)
xwd -root -silent >"$3" 2>/dev/null || true
kill -TERM "$pid"
wait "$pid" || exit 1
echo $((second - first))
SCRIPT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
ticks="$(xvfb-run -a -s "-screen 0 800x1100x24" bash "$work/round.sh" "$bin" "$work/data" \
  "${OVRELUX_WINDOW_XWD:-/dev/null}" | tail -n 1)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
hz=$(getconf CLK_TCK)
echo "a running round in a window used $ticks clock ticks of CPU in 4 s:" \
  "$((ticks * 100 / (4 * hz))) % of one core (goal: under 10 %)"
