#!/usr/bin/env bash
# The player bot from the command line: a short lazy run writes its report and chart,
# the chart alone draws reports read back, and a bad report stops with its line.
. "$(dirname "$0")/lib.bash"

is_png() {
  local what="$1" file="$2"
  if [ ! -s "$file" ] || [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
    fail "$what: $file is not a PNG"
  fi
}

if expect_exit 0 "lazy bot" -- "$BIN" --headless --bot lazy --hours 0.1 --seed 3 \
  --data-dir "$WORK/data" --report "$WORK/lazy.csv" --chart "$WORK/lazy.png"; then
  is_png "lazy bot chart" "$WORK/lazy.png"
  if ! head -n 1 "$WORK/lazy.csv" | grep -q '^strategy,round,hours,tier,'; then
    fail "lazy bot report: no header row"
  fi
  if [ "$(grep -c '^lazy,' "$WORK/lazy.csv")" -lt 2 ]; then
    fail "lazy bot report: fewer than two rounds in 6 minutes of play"
  fi
  if ! grep -q '^lazy: [0-9]* rounds' "$WORK/out"; then
    fail "lazy bot: no summary on the standard output: $(cat "$WORK/out")"
  fi
fi

sed 's/^lazy,/careful,/' "$WORK/lazy.csv" >"$WORK/careful.csv"
expect_exit 0 "chart of two reports" -- "$BIN" --chart "$WORK/both.png" \
  --chart-from "$WORK/lazy.csv" --chart-from "$WORK/careful.csv"
is_png "chart of two reports" "$WORK/both.png"

{ head -n 1 "$WORK/lazy.csv"; echo "lazy,1,0.5,0"; } >"$WORK/bad.csv"
if expect_exit 1 "a bad report" -- "$BIN" --chart "$WORK/bad.png" --chart-from "$WORK/bad.csv"; then
  expect_stderr "a bad report" "bad.csv:2: 4 columns, not 18"
fi
finish
