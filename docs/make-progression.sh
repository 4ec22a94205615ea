#!/usr/bin/env bash
# Plays both player bots for 24 hours of the game headless at 60 frames a second (the
# game's frame rate) from fresh saves, in parallel, and writes the progression report
# of each (progression-careful.csv, progression-lazy.csv) and the chart of both
# (progression.png) into docs/, or into the folder given:
#   docs/make-progression.sh [FOLDER] [HOURS]
# Fixed seeds and data folders of their own make every run give the same figures.
# The game is $OVRELUX_BINARY, or build/ovrelux (build it first, e.g. with scripts/test).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${OVRELUX_BINARY:-$root/build/ovrelux}"
out="$(realpath -m "${1:-$root/docs}")"
hours="${2:-24}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pids=()
for strategy in careful lazy; do
  mkdir "$work/home-$strategy"
  env -i PATH="$PATH" HOME="$work/home-$strategy" LC_ALL=C.UTF-8 TZ=UTC \
    bash -c 'start=$(date +%s%N)
      "$@" >"'"$work/$strategy.out"'" 2>"'"$work/$strategy.err"'"
      code=$?
      echo $((($(date +%s%N) - start) / 1000000000)) >"'"$work/$strategy.wall"'"
      exit $code' _ \
    "$game" --headless --bot "$strategy" --hours "$hours" --seed 22 \
    --data-dir "$work/data-$strategy" --report "$out/progression-$strategy.csv" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for strategy in careful lazy; do
  if [ "$status" -ne 0 ]; then
    echo "make-progression: the $strategy bot failed:" >&2
    grep -v 'Not connected to Playfab' "$work/$strategy.err" >&2 || true
  fi
  cat "$work/$strategy.out"
  echo "  played in $(cat "$work/$strategy.wall") s of wall time"
done
[ "$status" -eq 0 ] || exit 1
"$game" --chart "$out/progression.png" --chart-from "$out/progression-careful.csv" \
  --chart-from "$out/progression-lazy.csv"
