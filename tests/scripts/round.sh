#!/usr/bin/env bash
# A round played headless from a scenario; a bad round map stops the game naming the entry.
. "$(dirname "$0")/lib.bash"

round="$WORK/round.txt"
cat >"$round" <<'SCENARIO'
seconds 3                # start scene, then the main scene
start-round
expect-round workers 1
buy-powerup CoolingUpgrade
expect-round gems 99
run-until-meltdown 600
expect-round in-progress false
expect-round alive 0
SCENARIO
expect_exit 0 "round scenario" -- "$BIN" --headless --seed 5 --data-dir "$WORK/data" --scenario "$round"

content="$WORK/content"
mkdir -p "$content"
cp "${OVRELUX_SOURCE_DIR:?}/content/"* "$content/"
sed -i 's/"SupplyPickup": \[-2, -4.25\]/"SupplyPickup": [-2, -4.25, 2]/' "$content/round.json"
OVRELUX_CONTENT_DIR="$content" expect_exit 1 "bad round map" -- \
  "$BIN" --headless --data-dir "$WORK/data2" --frames 3
expect_stderr "bad round map" "routes\[0\].SupplyPickup: the depth (z) must be 0"
expect_stderr "bad round map" "The game stops"
finish
