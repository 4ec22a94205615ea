#!/usr/bin/env bash
# Time away from the game, through the real binary and its saved file: a research
# started in one run finishes while the game is closed for an hour (the next start
# applies the time since the save, with its toast), and one started then goes on
# while the game is in the background; a clock set back takes nothing back.
. "$(dirname "$0")/lib.bash"
SRC="${OVRELUX_SOURCE_DIR:?OVRELUX_SOURCE_DIR must name the source tree}"
DATA="$WORK/data"
# The developer buttons pay for the research.
cp -r "$SRC/content" "$WORK/content"
sed -i 's/^{/{\n  "developerButtons": true,/' "$WORK/content/settings.json"
export OVRELUX_CONTENT_DIR="$WORK/content"
rows=MainMenu/Pages/Research/ResearchList/Content
choices=safeArea/SelectResearch/Panel/List/Content

# The slot's time left in a dumped save (its first slot).
time_left() {
  grep -o '"TimeRemaining":[^,]*' "$1" | head -1 | cut -d: -f2
}
# within VALUE LOW HIGH: LOW < VALUE < HIGH.
within() {
  awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v > lo && v < hi) }'
}

cat >"$WORK/start.txt" <<SCENARIO
frames 5
click SetInitVolumeSpawnArea/SetInitVolume/Panel/Close
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Footer/Research
click $rows/Slot0/Free/Select
click $choices/Health/Start
expect $rows/Slot0/Running/Name "Health"
quit
SCENARIO
expect_exit 0 "a research of 15 s started and saved" -- \
  "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/start.txt"

cat >"$WORK/later.txt" <<SCENARIO
advance-clock 3600
frames 5
expect safeArea/InGameNotification "Research Health Complete!"
click MainMenu/Footer/Research
expect-visible $rows/Slot0/Free/Select
dump-save "$WORK/finished.json"
click $rows/Slot0/Free/Select
click $choices/Health/Start
pause
advance-clock 40
resume
frames 1
dump-save "$WORK/background.json"
pause
advance-clock -1000
resume
frames 1
dump-save "$WORK/clock-back.json"
quit
SCENARIO
if expect_exit 0 "an hour later" -- "$BIN" --headless --data-dir "$DATA" --scenario "$WORK/later.txt"; then
  grep -q '"HealthLevel":1,' "$WORK/finished.json" || fail "the research did not finish while closed"
  grep -q '"ResearchType":0' "$WORK/finished.json" || fail "the slot was not freed"
  # The second level takes 56 s: 40 s in the background and a few frames leave about 16.
  left="$(time_left "$WORK/background.json")"
  within "$left" 15.5 16 || fail "40 s in the background left $left s of 56"
  back="$(time_left "$WORK/clock-back.json")"
  within "$back" 15.5 "$left" || fail "a clock set back changed $left s to $back s"
fi
finish
