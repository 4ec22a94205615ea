#!/usr/bin/env bash
# Takes the README's screenshots with the headless game (build it first, e.g. with
# scripts/test): docs/landing.png, docs/round.png, docs/round-over.png,
# docs/tier-promotion.png, docs/research.png, docs/research-choice.png and docs/rods.png.
# Each run has its own data folder, a fixed seed and frame time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${OVRELUX_BINARY:-$root/build/ovrelux}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shoot() {  # NAME SCENARIO-TEXT [ENV...]
  local name="$1" scenario="$2"
  shift 2
  printf '%s\n' "$scenario" >"$work/$name.txt"
  env "$@" "$game" --headless --seed 7 --frame-time 0.015625 --data-dir "$work/data-$name" \
    --scenario "$work/$name.txt" --screenshot "$root/docs/$name.png" 2>/dev/null
}

shoot landing 'frames 30'
shoot round-over 'frames 10
click MainMenu/Pages/Landing/StartButton
run-until-meltdown
frames 40'

# The developer buttons' credits buy permanent upgrades: more workers for the round,
# and for a promotion a round of more than 600 s in the highest tier.
cp -r "$root/content" "$work/content"
sed -i 's/^{/{\n  "developerButtons": true,/' "$work/content/settings.json"
workers='frames 10
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Footer/Upgrades'
for _ in $(seq 5); do
  workers+=$'\nclick MainMenu/Pages/Upgrades/UpgradeList/Content/PersonnelCount/Buy'
done
workers+=$'\nclick MainMenu/Footer/Landing\nclick MainMenu/Pages/Landing/StartButton\nseconds 12'
shoot round "$workers" OVRELUX_CONTENT_DIR="$work/content"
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
shoot tier-promotion "$promotion" OVRELUX_CONTENT_DIR="$work/content"

# Research: a second slot bought with gems, Health running in the first, the second
# free; then the choice pop-up for the free slot. Rods: three bought.
research='frames 10
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Footer/Research
click MainMenu/Pages/Research/ResearchList/Content/BuySlot/Buy
click MainMenu/Pages/Research/ResearchList/Content/Slot0/Free/Select
click safeArea/SelectResearch/Panel/List/Content/Health/Start
seconds 6'
shoot research "$research" OVRELUX_CONTENT_DIR="$work/content"
shoot research-choice "$research
click MainMenu/Pages/Research/ResearchList/Content/Slot1/Free/Select
frames 2" OVRELUX_CONTENT_DIR="$work/content"
shoot rods 'frames 10
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Header/Rods
click safeArea/Rods/Panel/Buy
click safeArea/Rods/Panel/Buy
click safeArea/Rods/Panel/Buy
frames 2' OVRELUX_CONTENT_DIR="$work/content"
