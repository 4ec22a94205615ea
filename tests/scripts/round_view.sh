#!/usr/bin/env bash
# A round played headless through the round view's widgets: hold-to-buy, tabs, a
# power-up; the screenshot of the running round shows the map, workers and screens.
. "$(dirname "$0")/lib.bash"

round="$WORK/round.txt"
cat >"$round" <<SCENARIO
seconds 3                # start scene, then the main scene
click SetInitVolumeSpawnArea/SetInitVolume/Panel/Close  # the first-start volume panel
start-round
expect-visible RoundView/Header/Cash/Value
expect RoundView/Footer/List/Health/Name "Health"
seconds 34
hold RoundView/Footer/List/PersonnelCount/Buy 0.6
seconds 4
expect-round workers >=2
click RoundView/Footer/Tabs/Abilities
expect RoundView/Footer/List/DodgeChance/Name "Dodge Chance"
click RoundView/Footer/Tabs/Personnel
seconds 5
click RoundView/Powerups/CoolingUpgrade
expect-round gems 99
expect RoundView/Powerups/CoolingUpgrade/Description "x1.2 Cooling"
seconds 1.5
screenshot "$WORK/round.png"
SCENARIO
if expect_exit 0 "round view scenario" -- "$BIN" --headless --seed 3 --frame-time 0.015625 \
  --data-dir "$WORK/data" --scenario "$round"; then
  size=$(stat -c %s "$WORK/round.png" 2>/dev/null || echo 0)
  [ "$size" -gt 60000 ] || fail "the round screenshot looks blank: $size bytes"
  if [ -n "${OVRELUX_BUILD_DIR:-}" ]; then cp "$WORK/round.png" "$OVRELUX_BUILD_DIR/round-view.png"; fi
fi
finish
