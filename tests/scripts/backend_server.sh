#!/usr/bin/env bash
# The ovrelux-backend binary: its help, its refusals of bad command lines, the
# port file, a private data file and folders, and a clean stop on SIGTERM even
# while a request is held by a hang fault.
. "$(dirname "$0")/lib.bash"
SERVER="${OVRELUX_BACKEND_BINARY:?OVRELUX_BACKEND_BINARY must name ovrelux-backend}"

expect_exit 0 "--help" -- "$SERVER" --help && grep -q -- '--fault SPEC' "$WORK/out" ||
  fail "--help does not document --fault"
while IFS='|' read -r args pattern; do
  [ -z "$args" ] && continue
  # shellcheck disable=SC2086 # the table's arguments are split on purpose
  if expect_exit 2 "ovrelux-backend $args" -- "$SERVER" $args; then
    expect_stderr "ovrelux-backend $args" "$pattern"
  fi
done <<'TABLE'
--bogus|unknown option '--bogus'
--db x.sqlite3|--port is required
--port 99999|--port needs a number
--port 0 --fault Client/GetTime=melt|unknown fault kind
--port 0 --value-size-limit 0|--value-size-limit needs
TABLE
expect_exit 1 "an unknown operation in --fault" -- \
  "$SERVER" --port 0 --db "$WORK/u.sqlite3" --fault Client/Nothing=hang &&
  expect_stderr "an unknown operation in --fault" "unknown operation"

# The folders it makes for --db are owner-only like the file; one that exists keeps its mode.
mkdir -m 755 "$WORK/shared"
"$SERVER" --port 0 --port-file "$WORK/port" --db "$WORK/shared/data/inner/backend.sqlite3" \
  --fault Client/LoginWithAndroidDeviceID=hang 2>"$WORK/server.err" &
pid=$!
for _ in $(seq 1 200); do
  [ -s "$WORK/port" ] && break
  sleep 0.05
done
port="$(cat "$WORK/port" 2>/dev/null)"
[[ "$port" =~ ^[0-9]+$ ]] || fail "no port in the port file: '$port'"
while IFS='|' read -r path want; do
  mode="$(stat -c %a "$WORK/$path" 2>/dev/null)"
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
done <<'TABLE'
shared/data/inner/backend.sqlite3|600
shared/data/inner|700
shared/data|700
shared|755
TABLE
# A request the hang fault holds, sent by hand (bash's /dev/tcp: no curl needed).
body='{"TitleId":"OVRLX","AndroidDeviceId":"held"}'
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'POST /Client/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: %d\r\n\r\n%s' \
  "${#body}" "$body" >&3
sleep 0.5
kill -TERM "$pid"
start=$SECONDS
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM: exit $status, expected 0; $(cat "$WORK/server.err")"
[ $((SECONDS - start)) -le 10 ] || fail "SIGTERM took $((SECONDS - start)) s"
exec 3>&-
grep -q "LoginWithAndroidDeviceID hangs" "$WORK/server.err" || fail "the request was not held"
grep -q "stopped" "$WORK/server.err" || fail "no stop line: $(cat "$WORK/server.err")"

# One server to a database: a second one on the same --db says so and exits 1, and
# the next one after the first stopped (or was killed) starts.
rm -f "$WORK/port"
"$SERVER" --port 0 --port-file "$WORK/port" --db "$WORK/data/backend.sqlite3" 2>"$WORK/server.err" &
pid=$!
for _ in $(seq 1 200); do
  [ -s "$WORK/port" ] && break
  sleep 0.05
done
[ -s "$WORK/port" ] || fail "the first server did not start: $(cat "$WORK/server.err")"
expect_exit 1 "a second server on the same database" -- \
  timeout 20 "$SERVER" --port 0 --db "$WORK/data/backend.sqlite3" &&
  expect_stderr "a second server on the same database" \
    "the database $WORK/data/backend.sqlite3 is in use by another running server"
kill -KILL "$pid"
wait "$pid" 2>/dev/null
rm -f "$WORK/port"
"$SERVER" --port 0 --port-file "$WORK/port" --db "$WORK/data/backend.sqlite3" 2>"$WORK/server.err" &
pid=$!
for _ in $(seq 1 200); do
  [ -s "$WORK/port" ] && break
  sleep 0.05
done
[ -s "$WORK/port" ] || fail "no server starts after the first was killed: $(cat "$WORK/server.err")"
kill -TERM "$pid"
wait "$pid" || fail "the last server did not stop cleanly"
finish
