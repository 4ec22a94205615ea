#!/usr/bin/env bash
# Takes the README's screenshots with the headless game (build it first, e.g. with
# scripts/test): landing.png, round.png, round-over.png, tier-promotion.png,
# research.png, research-choice.png, rods.png, explanation.png and the manager
# screens (managers.png, manager-reveal.png, manager-merge.png and manager-sell.png,
# over forty drawn cards) at the default window size (540x960), and the same at the
# smallest window (270x480) as *-270x480.png. They go into docs/, or into the folder
# given:
#   docs/make-screenshots.sh [FOLDER]
# Every run gives the same pictures: a fixed seed and frame time, a data folder of
# its own, and an environment of its own (no $HOME, locale, display or game
# settings of the caller's). The game is $OVRELUX_BINARY, or build/ovrelux.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${OVRELUX_BINARY:-$root/build/ovrelux}"
out="$(realpath -m "${1:-$root/docs}")"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The screenshots need no backend: a closed port on this machine.
export OVRELUX_BACKEND_URL="http://127.0.0.1:9"

# The developer buttons' credits buy permanent upgrades: more workers for the round,
# and for a promotion a round of more than 600 s in the highest tier.
cp -r "$root/content" "$work/content"
sed -i 's/^{/{\n  "developerButtons": true,/' "$work/content/settings.json"

pids=()
shoot() {  # NAME SIZE SCENARIO-TEXT [VARIABLE=VALUE...]
  local name="$1" size="$2" scenario="$3"
  shift 3
  local file="$name.png"
  [ "$size" = 540x960 ] || file="$name-$size.png"
  printf 'window-size %s\n%s\n' "${size/x/ }" "$scenario" >"$work/$file.txt"
  mkdir "$work/home-$file"
  env -i PATH="$PATH" HOME="$work/home-$file" LC_ALL=C.UTF-8 TZ=UTC "$@" \
    "$game" --headless --seed 7 --frame-time 0.015625 --data-dir "$work/data-$file" \
    --scenario "$work/$file.txt" --screenshot "$out/$file" >"$work/$file.log" 2>&1 ||
    { echo "make-screenshots: $file failed:" >&2; cat "$work/$file.log" >&2; exit 1; } &
  pids+=($!)
}

round_over='frames 10
click MainMenu/Pages/Landing/StartButton
run-until-meltdown
frames 40'

workers='frames 10
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Footer/Upgrades'
for _ in $(seq 5); do
  workers+=$'\nclick MainMenu/Pages/Upgrades/UpgradeList/Content/PersonnelCount/Buy'
done
workers+=$'\nclick MainMenu/Footer/Landing\nclick MainMenu/Pages/Landing/StartButton\nseconds 12'

promotion='frames 10
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Footer/Upgrades'
for line in CoolingAmount PersonnelCount Health Defense RunSpeed HealthRegen; do
  for _ in $(seq 60); do
    promotion+=$'\n'"click MainMenu/Pages/Upgrades/UpgradeList/Content/$line/Buy"
  done
done
promotion+=$'\nclick MainMenu/Footer/Landing\nclick MainMenu/Pages/Landing/StartButton'
promotion+=$'\nrun-until-meltdown 3600\nexpect-round highest-tier 1\nframes 10'

# Research: a second slot bought with gems, Health running in the first, the second
# free; then the choice pop-up for the free slot. Rods: three bought.
research='frames 10
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Footer/Research
click MainMenu/Pages/Research/ResearchList/Content/BuySlot/Buy
click MainMenu/Pages/Research/ResearchList/Content/Slot0/Free/Select
click safeArea/SelectResearch/Panel/List/Content/Health/Start
seconds 6'
research_choice="$research
click MainMenu/Pages/Research/ResearchList/Content/Slot1/Free/Select
frames 2"
rods='frames 10
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Header/Rods
click safeArea/Rods/Panel/Buy
click safeArea/Rods/Panel/Buy
click safeArea/Rods/Panel/Buy
frames 2'
# Forty cards drawn with the developer buttons' gems, a third slot bought and two
# cards equipped, on the managers page.
managers='frames 10
click MainMenu/Pages/Landing/AddGems
click MainMenu/Footer/Managers'
for _ in $(seq 40); do
  managers+=$'\ndraw-manager low\nclick safeArea/NewManagerReveal/Panel/Close'
done
managers+=$'\nbuy-manager-slot\nbuy-manager-slot\nequip-manager 1\nequip-manager 5\nframes 50'
# Three equal cards picked in the merge panel, three cards selected in the sell panel
# and a draw of the third tier in the reveal panel.
merge="$managers"$'\nclick MainMenu/Pages/Managers/Buttons/Merge'
for card in 2 3 4; do
  merge+=$'\n'"click safeArea/MergeManager/Panel/List/Content/Manager$card"$'\nframes 2'
done
sell="$managers"$'\nclick MainMenu/Pages/Managers/Buttons/Sell'
for card in 2 6 7; do sell+=$'\n'"click safeArea/ManagerSell/Panel/List/Content/Manager$card"; done
reveal="$managers"$'\nclick MainMenu/Pages/Managers/Buttons/Hire'
reveal+=$'\nclick safeArea/GetNewManager/Panel/TierThree'

# The cooling line's explanation in a round: credit and cash levels, an equipped
# manager card and the cooling power-up all show in its formula.
explanation='frames 10
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Footer/Upgrades'
for _ in $(seq 3); do
  explanation+=$'\nclick MainMenu/Pages/Upgrades/UpgradeList/Content/CoolingAmount/Buy'
done
explanation+=$'\ndraw-manager low\nclick safeArea/NewManagerReveal/Panel/Close'
explanation+=$'\nequip-manager 1\nclick MainMenu/Footer/Landing'
explanation+=$'\nclick MainMenu/Pages/Landing/StartButton\nseconds 15'
explanation+=$'\nclick RoundView/Powerups/CoolingUpgrade\nclick RoundView/Footer/List/CoolingAmount/Buy'
explanation+=$'\nframes 2\nclick RoundView/Footer/List/CoolingAmount/Info\nframes 5'

for size in 540x960 270x480; do
  shoot landing "$size" 'frames 30'
  shoot round-over "$size" "$round_over"
  shoot round "$size" "$workers" OVRELUX_CONTENT_DIR="$work/content"
  shoot tier-promotion "$size" "$promotion" OVRELUX_CONTENT_DIR="$work/content"
  shoot research "$size" "$research" OVRELUX_CONTENT_DIR="$work/content"
  shoot research-choice "$size" "$research_choice" OVRELUX_CONTENT_DIR="$work/content"
  shoot rods "$size" "$rods" OVRELUX_CONTENT_DIR="$work/content"
  shoot explanation "$size" "$explanation" OVRELUX_CONTENT_DIR="$work/content"
  shoot managers "$size" "$managers"$'\nframes 2' OVRELUX_CONTENT_DIR="$work/content"
  shoot manager-reveal "$size" "$reveal"$'\nframes 2' OVRELUX_CONTENT_DIR="$work/content"
  shoot manager-merge "$size" "$merge"$'\nframes 2' OVRELUX_CONTENT_DIR="$work/content"
  shoot manager-sell "$size" "$sell"$'\nframes 2' OVRELUX_CONTENT_DIR="$work/content"
done

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
