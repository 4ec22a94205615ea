#!/usr/bin/env bash
# What a player sees on the console: a headless run on a machine without sound and
# without a reachable backend says what it runs, where its data is and that it saved,
# in plain lines (no library chatter, no "[Exception]"); failures are told once with
# their reason; scripts/play --help answers at once from a fresh clone.
. "$(dirname "$0")/lib.bash"

count() { grep -c -- "$1" "$WORK/err" || true; }

# An open-ended headless run, stopped as a player stops it once the main scene has
# started: where no consent is needed (TZ=UTC) that writes the analytics switch.
code=0
env -u DISPLAY -u WAYLAND_DISPLAY TZ=UTC bash -c \
  '"$0" --headless --data-dir "$1" & pid=$!
   for _ in $(seq 1 300); do [ -s "$1/analytics.jsonl" ] && break; sleep 0.1; done
   kill -INT "$pid"; wait "$pid"' \
  "$BIN" "$WORK/data" >"$WORK/out" 2>"$WORK/err" || code=$?
[ "$code" -eq 0 ] || fail "headless run: exit $code; stderr: $(cat "$WORK/err")"
expect_stderr "headless run" "^ovrelux: running headless, data in $WORK/data; Ctrl-C to stop\$"
expect_stderr "headless run" "^ovrelux: saved the game in $WORK/data\$"
[ -s "$WORK/data/QuorvaneStandardSaveFile.qv" ] || fail "headless run: no save file"
grep -q '^{"Collection":true,"Time":"[0-9T:.-]*Z"}$' "$WORK/data/analytics.jsonl" ||
  fail "headless run: the analytics file lacks the collection switch: $(cat "$WORK/data/analytics.jsonl")"
[ "$(count "backend at http://127.0.0.1:9 cannot be reached")" -eq 1 ] ||
  fail "headless run: not one line about the backend: $(cat "$WORK/err")"
expect_stderr "headless run" "the game plays on and saves on this machine, and signs in again"
for noise in "ALSA" "\[Exception\]" "\[Warning\]" "\[Error\]"; do
  [ "$(count "$noise")" -eq 0 ] || fail "headless run prints '$noise': $(cat "$WORK/err")"
done

# A window without a sound card: one line says so, none of ALSA's own.
if command -v xvfb-run >/dev/null && ! grep -qs '^ *[0-9]' /proc/asound/cards; then
  # The device is opened with the first sound; the run ends once that was told (or after 30 s).
  if expect_exit 0 "window without sound" -- xvfb-run -a bash -c \
    '"$0" --data-dir "$1" 2>"$2" & pid=$!
     for _ in $(seq 1 300); do grep -q "no sound device" "$2" && break; sleep 0.1; done
     sleep 1; kill -TERM "$pid"; wait "$pid"' "$BIN" "$WORK/data" "$WORK/window-err"; then
    cp "$WORK/window-err" "$WORK/err"
    [ "$(count "^ovrelux: no sound device: playing without sound\$")" -eq 1 ] ||
      fail "window without sound: not one line about the sound: $(cat "$WORK/err")"
    [ "$(count "ALSA")" -eq 0 ] || fail "window without sound prints ALSA's lines: $(cat "$WORK/err")"
  fi
fi

# No display, not even a Wayland runtime folder: the one line that says so, nothing else.
if expect_exit 1 "no display" -- env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR \
  "$BIN" --data-dir "$WORK/data"; then
  [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "no display: more than one line: $(cat "$WORK/err")"
fi

# A file as the data folder: its error once, with the reason.
touch "$WORK/a-file"
if expect_exit 1 "a file as the data folder" -- "$BIN" --headless --frames 5 --data-dir "$WORK/a-file"; then
  [ "$(count "cannot be created: something else has its name")" -eq 1 ] ||
    fail "a file as the data folder: not told once: $(cat "$WORK/err")"
fi

# A screenshot into a folder that is not there: one line, the path once, and why.
if expect_exit 1 "screenshot into a missing folder" -- \
  "$BIN" --headless --frames 5 --data-dir "$WORK/data" --screenshot "$WORK/missing/shot.png"; then
  [ "$(count "missing/shot.png")" -eq 1 ] ||
    fail "screenshot into a missing folder: the path is not named once: $(cat "$WORK/err")"
  expect_stderr "screenshot into a missing folder" \
    "^ovrelux: cannot write the screenshot $WORK/missing/shot.png: the folder \"$WORK/missing\" does not exist\$"
fi

# scripts/play answers --help and a wrong option at once, from a fresh clone, with
# the game's own help text; it builds and installs nothing.
if [ -n "${OVRELUX_SOURCE_DIR:-}" ] && command -v git >/dev/null; then
  git clone -q "$OVRELUX_SOURCE_DIR" "$WORK/clone"
  if expect_exit 0 "scripts/play --help" -- timeout 10 "$WORK/clone/scripts/play" --help; then
    "$BIN" --help >"$WORK/game-help"
    cmp -s <(sed -n '/^$/,$p' "$WORK/out") <(sed -n '/^$/,$p' "$WORK/game-help") ||
      fail "scripts/play --help differs from ovrelux --help: $(diff <(sed -n '/^$/,$p' "$WORK/out") "$WORK/game-help")"
    head -n 1 "$WORK/out" | grep -q '^Usage: scripts/play' || fail "scripts/play --help: $(head -n 1 "$WORK/out")"
  fi
  if expect_exit 2 "scripts/play with a wrong option" -- timeout 10 "$WORK/clone/scripts/play" --headles; then
    expect_stderr "scripts/play with a wrong option" "unknown option '--headles'"
  fi
  expect_exit 2 "scripts/play with a missing value" -- timeout 10 "$WORK/clone/scripts/play" --headless --frames
  [ ! -e "$WORK/clone/build" ] || fail "scripts/play --help built something"
fi
finish
