#!/usr/bin/env bash
# Two hundred simulated players sign in, save, read boards and submit scores at
# once for ten seconds: no request fails; then the server is killed (SIGKILL)
# while they write, restarted, and every answered write is still there.
. "$(dirname "$0")/lib.bash"
LOAD="${OVRELUX_BACKEND_LOAD:?OVRELUX_BACKEND_LOAD must name ovrelux-backend-load}"
SERVER="${OVRELUX_BACKEND_BINARY:?OVRELUX_BACKEND_BINARY must name ovrelux-backend}"

if ! "$LOAD" --server "$SERVER" --clients 200 --seconds 10 --work-dir "$WORK/load" >"$WORK/out" 2>"$WORK/err"; then
  fail "the load run failed: $(cat "$WORK/out" "$WORK/err")"
fi
cat "$WORK/out"
grep -q '^failed requests: 0$' "$WORK/out" || fail "requests failed"
grep -q 'lost answered writes after the restart: 0$' "$WORK/out" || fail "answered writes were lost"
finish
