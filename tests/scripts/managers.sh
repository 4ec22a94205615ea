#!/usr/bin/env bash
# Manager cards played headless: draws, equipping, a slot, a merge and a sale; the
# equipped cards come back with the save; refusals and a bad content file are named.
. "$(dirname "$0")/lib.bash"

# The developer buttons give the gems for a dozen draws and a slot.
content="$WORK/content"
mkdir -p "$content"
cp "${OVRELUX_SOURCE_DIR:?}/content/"* "$content/"
sed -i 's/^{/{\n  "developerButtons": true,/' "$content/settings.json"
export OVRELUX_CONTENT_DIR="$content"

cards="$WORK/cards.txt"
{
  cat <<'SCENARIO'
seconds 3                      # start scene, then the main scene
expect-managers owned 0
expect-effect ArmorPercent 1
expect-effect PlusMaxHeat 0
draw-manager low               # the first card: at least 2 stars and Rare
expect-manager 1 stars 2
expect-round gems 75
click safeArea/NewManagerReveal/Panel/Close  # the reveal panel shows each new card
click MainMenu/Pages/Landing/AddGems
SCENARIO
  for _ in $(seq 11); do echo "draw-manager low"; done
  cat <<'SCENARIO'
expect-managers owned 12
expect-managers next-id 13
equip-manager 1
expect-manager 1 equipped true
buy-manager-slot
expect-managers slots 2
equip-manager 2
expect-managers equipped 2
merge-managers matching
expect-managers owned 8
sell-managers all
expect-managers owned 0
expect-managers equipped 2
save
SCENARIO
} >"$cards"
expect_exit 0 "manager cards" -- "$BIN" --headless --seed 3 --data-dir "$WORK/data" --scenario "$cards"

again="$WORK/again.txt"
cat >"$again" <<'SCENARIO'
seconds 3
expect-managers equipped 2
expect-manager 1 equipped true
expect-managers slots 2
unequip-manager 1
unequip-manager 2
expect-effect ArmorPercent 1
expect-effect PlusMaxHeat 0
expect-effect SpeedTime 1
sell-managers 1 2
expect-managers owned 0
draw-manager low               # an empty collection again: the first-card rule
expect-manager 13 stars 2
SCENARIO
expect_exit 0 "manager cards after a reload" -- \
  "$BIN" --headless --seed 4 --data-dir "$WORK/data" --scenario "$again"

full="$WORK/full.txt"
printf 'seconds 3\ndraw-manager low\ndraw-manager low\nequip-manager 1\nequip-manager 2\n' >"$full"
if expect_exit 1 "equip with every slot taken" -- \
  "$BIN" --headless --seed 3 --data-dir "$WORK/data-full" --scenario "$full"; then
  expect_stderr "equip with every slot taken" "equip-manager 2: refused (every slot is taken)"
fi

sed -i 's/"PlusCooling": 1,//' "$content/managers.json"
expect_exit 1 "bad manager content" -- "$BIN" --headless --data-dir "$WORK/data2" --frames 3
expect_stderr "bad manager content" "managers.json: AbilityLevelPerStar.PlusCooling: missing"
expect_stderr "bad manager content" "The game stops"
finish
