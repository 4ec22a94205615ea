#!/usr/bin/env bash
# The window opens under Xvfb, runs its frames and closes cleanly; SIGTERM quits
# cleanly too.
. "$(dirname "$0")/lib.bash"

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed; skipping"
  exit 0
fi

expect_exit 0 "30 frames in a window" -- xvfb-run -a "$BIN" --frames 30

# No frame limit: only the signal ends the run.
code=0
# (xvfb-run's sh drops exported functions: the helper goes in with the command.)
xvfb-run -a bash -c "$(declare -f wait_for_term_handler)"'
  "$0" & pid=$!; wait_for_term_handler "$pid"; kill -TERM "$pid"; wait "$pid"' "$BIN" \
  >"$WORK/out" 2>"$WORK/err" || code=$?
[ "$code" -eq 0 ] || fail "SIGTERM in a window: exit $code; stderr: $(cat "$WORK/err")"

code=0
bash -c '"$0" --headless --seconds 100000 & pid=$!; wait_for_term_handler "$pid"
  kill -TERM "$pid"; wait "$pid"' "$BIN" \
  >"$WORK/out" 2>"$WORK/err" || code=$?
[ "$code" -eq 0 ] || fail "SIGTERM headless: exit $code; stderr: $(cat "$WORK/err")"
finish
