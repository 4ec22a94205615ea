# Shared helpers of the script tests (sourced; not a test itself, hence not .sh).
# No -e: a failed check is counted and the remaining checks still run.
set -uo pipefail
BIN="${OVRELUX_BINARY:?OVRELUX_BINARY must name the ovrelux binary}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# Runs that leave the main scene save the game: keep that out of the user's data folder.
export XDG_DATA_HOME="$WORK/xdg-data"
# Runs without --data-dir keep their files here, never in the player's own folder.
export XDG_DATA_HOME="$WORK/xdg"
# The cache starts empty: no run depends on what an earlier one made.
export XDG_CACHE_HOME="$WORK/xdg-cache"
# No run reaches a real backend: a closed port on this machine, unless a test starts its own.
export OVRELUX_BACKEND_URL="http://127.0.0.1:9"
failures=0

# Runs as another user: root reads and writes everything, so a test of a file the
# game may not read or write runs the game as nobody. After use_other_user, prefix
# such a run with "${as_other[@]}" and run "$OTHER_BIN" (both leave a run as is when
# the tests do not run as root). The build may lie where nobody can enter (a clone
# in /root), so the game and its content are copied into $WORK, which nobody may
# then enter (and read, but not write, what root made there).
as_other=()
OTHER_BIN="$BIN"
use_other_user() {
  [ "$(id -u)" -eq 0 ] || return 0
  local content="${OVRELUX_CONTENT_DIR:-${OVRELUX_SOURCE_DIR:-$(dirname "$0")/../..}/content}"
  chmod 755 "$WORK"
  mkdir -p "$WORK/other-user"
  cp "$BIN" "$WORK/other-user/ovrelux"
  cp -R "$content" "$WORK/other-user/content"
  chmod -R a+rX "$WORK/other-user"
  OTHER_BIN="$WORK/other-user/ovrelux"
  as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups
    env OVRELUX_CONTENT_DIR="$WORK/other-user/content")
}

# wait_for_term_handler PID: waits (up to 30 s) until PID catches SIGTERM (bit 14 of
# SigCgt in /proc), so that a signal sent next reaches the game's own handler and not
# the default action of a process still starting. Exported for `bash -c` runs.
wait_for_term_handler() {
  local caught
  for _ in $(seq 300); do
    caught="$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null)"
    if [ -n "$caught" ] && (((16#$caught >> 14) & 1)); then return 0; fi
    sleep 0.1
  done
  return 1
}
export -f wait_for_term_handler

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect_exit CODE DESCRIPTION -- COMMAND...: runs COMMAND with stderr in $WORK/err.
expect_exit() {
  local want="$1" what="$2"
  shift 3
  local got=0
  "$@" >"$WORK/out" 2>"$WORK/err" || got=$?
  if [ "$got" -ne "$want" ]; then
    fail "$what: exit $got, expected $want; stderr: $(cat "$WORK/err")"
    return 1
  fi
  return 0
}

expect_stderr() {
  local what="$1" pattern="$2"
  if ! grep -q -- "$pattern" "$WORK/err"; then
    fail "$what: stderr lacks '$pattern': $(cat "$WORK/err")"
  fi
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
