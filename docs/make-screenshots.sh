#!/usr/bin/env bash
# Takes the README's screenshots with the headless game (build it first, e.g. with
# scripts/test): landing.png, round.png, round-over.png, tier-promotion.png,
# research.png, research-choice.png, rods.png (the rods ladder), explanation.png, the
# consent panel (consent.png), a gem offer in a round (offer.png), the daily-reward
# calendar (calendar.png, against a local backend), the manager screens (managers.png,
# manager-reveal.png, manager-merge.png and manager-sell.png, over forty drawn cards),
# the leaderboards (leaderboards.png, the chooser, and leaderboard.png, a board of 21
# players), the settings panel (settings.png, settings-round.png), the first-start
# volume panel (first-start.png) and the account panels (login.png,
# create-account.png, recovery.png) at the default window size (540x960), and the same at the
# smallest window (360x640) as *-360x640.png. They go into docs/, or into the folder
# given:
#   docs/make-screenshots.sh [FOLDER]
# Every run gives the same pictures: a fixed seed and frame time, a data folder of
# its own, and an environment of its own (no $HOME, locale, display or game
# settings of the caller's). The game is $OVRELUX_BINARY, or build/ovrelux; the boards
# come from a local backend of their own per picture ($OVRELUX_BACKEND_BINARY, or the
# game's neighbour ovrelux-backend), filled with made-up players before the game starts.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${OVRELUX_BINARY:-$root/build/ovrelux}"
backend="${OVRELUX_BACKEND_BINARY:-$(dirname "$game")/ovrelux-backend}"
out="$(realpath -m "${1:-$root/docs}")"
mkdir -p "$out"
work="$(mktemp -d)"
servers=()
trap 'for s in "${servers[@]}"; do kill "$s" 2>/dev/null || true; done; wait; rm -rf "$work"' EXIT
# The screenshots need no backend: a closed port on this machine.
export OVRELUX_BACKEND_URL="http://127.0.0.1:9"

# The developer buttons' credits buy permanent upgrades: more workers for the round,
# and for a promotion a round of more than 600 s in the highest tier.
cp -r "$root/content" "$work/content"
sed -i 's/^{/{\n  "developerButtons": true,/' "$work/content/settings.json"

welcome='click SetInitVolumeSpawnArea/SetInitVolume/Panel/Close'
pids=()
shoot() {  # NAME SIZE SCENARIO-TEXT [VARIABLE=VALUE...]
  local name="$1" size="$2" scenario="$3"
  shift 3
  local file="$name.png"
  [ "$size" = 540x960 ] || file="$name-$size.png"
  # Each run starts with a new save: the first-start volume panel is closed once the
  # main scene shows (after the scenario's first line), unless the scenario is for it
  # or shows the calendar above it.
  # Against a backend the calendar may open above it as soon as the backend's time is
  # known, so there the panel is closed after the calendar's claim.
  local claim=$'\nclick safeArea/DailyReward/Panel/Claim'
  local first="${scenario%%$'\n'*}"
  case "$scenario" in *"$claim"*) first="${scenario%%"$claim"*}$claim" ;; esac
  local rest="${scenario#"$first"}"
  case "$name" in first-start | calendar) ;; *) first+=$'\n'"$welcome" ;; esac
  printf 'window-size %s\n%s%s\n' "${size/x/ }" "$first" "$rest" >"$work/$file.txt"
  mkdir "$work/home-$file"
  env -i PATH="$PATH" HOME="$work/home-$file" LC_ALL=C.UTF-8 TZ=UTC "$@" \
    "$game" --headless --seed 7 --frame-time 0.015625 --data-dir "$work/data-$file" \
    --scenario "$work/$file.txt" --screenshot "$out/$file" >"$work/$file.log" 2>&1 ||
    { echo "make-screenshots: $file failed:" >&2; cat "$work/$file.log" >&2; exit 1; } &
  pids+=($!)
}

# A local backend for one picture, its boards filled: BOARD gets 20 made-up players and
# the game's own account (the device id the picture's data folder is given) as "Reactor
# Chief" with OWN points. Prints the backend's URL.
post() {  # PORT PATH BODY [HEADER]: the answer, headers and all
  exec 3<>"/dev/tcp/127.0.0.1/$1"
  printf 'POST %s HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n%sContent-Length: %d\r\nConnection: close\r\n\r\n%s' \
    "$2" "${4:+$4$'\r\n'}" "${#3}" "$3" >&3
  cat <&3
  exec 3>&-
}
submit() {  # PORT DEVICE NAME BOARD SCORE
  local token
  token="$(post "$1" /Client/LoginWithAndroidDeviceID \
    "{\"TitleId\":\"OVRLX\",\"AndroidDeviceId\":\"$2\",\"CreateAccount\":true}" |
    grep -o '"EntityToken":"[^"]*"' | head -n 1 | cut -d '"' -f 4)"
  [ -n "$token" ] || { echo "make-screenshots: no sign-in on the backend" >&2; exit 1; }
  post "$1" /CloudScript/ExecuteFunction \
    "{\"FunctionName\":\"SubmitScore\",\"FunctionParameter\":{\"PlayerName\":\"$3\",\"Score\":$5,\"GameName\":\"Ovrelux\",\"LeaderBoardName\":\"$4\"}}" \
    "X-EntityToken: $token" | grep -q '"code":200' ||
    { echo "make-screenshots: a score was refused" >&2; exit 1; }
}
boards_server() {  # NAME SIZE BOARD OWN SCALE
  local file="$1.png" board="$3" own="$4" scale="$5" port i
  [ "$2" = 540x960 ] || file="$1-$2.png"
  local -a players=(Ada Boris Chen Dmitri Elena Farid Greta Hiro Ines Jonas Kaia Luis Mira
    Nils Olga Pavel Quinn Rosa Sven Tariq)
  "$backend" --port 0 --port-file "$work/$file.port" --db "$work/$file.sqlite3" \
    2>"$work/$file.server.log" &
  servers+=($!)
  for _ in $(seq 200); do [ -s "$work/$file.port" ] && break; sleep 0.05; done
  port="$(cat "$work/$file.port")"
  for i in "${!players[@]}"; do
    submit "$port" "$(printf 'feed%028d' "$i")" "${players[$i]}" "$board" $(((20 - i) * (20 - i) * scale + 7 * i))
  done
  local device=0123456789abcdef0123456789abcdef
  mkdir -p "$work/data-$file"
  printf '%s\n' "$device" >"$work/data-$file/device-id"
  submit "$port" "$device" "Reactor Chief" "$board" "$own"
  url="http://127.0.0.1:$port"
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
wait-backend
frames 2
wait-backend
frames 2
click safeArea/DailyReward/Panel/Claim
frames 2
click MainMenu/Pages/Landing/AddCredits
click MainMenu/Header/Rods
frames 1
wait-backend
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

# The leaderboards: the chooser, and the cash board of 21 players with the own row.
# Against a reachable backend the calendar of daily rewards shows first: claimed.
leaderboards='frames 10
click MainMenu/Header/Leaderboard
frames 2'
leaderboard='frames 10
wait-backend
frames 2
wait-backend
frames 2
click safeArea/DailyReward/Panel/Claim
frames 2
click MainMenu/Header/Leaderboard
click safeArea/LeaderBoardSelect/Panel/MostMoney
frames 1
wait-backend
frames 2'

# A round long enough for the timed gem offer (120 s of round time).
offer="$promotion"
offer="${offer%%$'\nrun-until-meltdown'*}"$'\nseconds 125'
# The calendar at a first start, above the first-start volume panel as a player sees
# it, against the local backend with its clock set to a fixed time. It opens once the
# sign-in and the backend's time have come back: the scenario waits for the backend's
# answers (in wall time) as the boards' do, not for a number of frames that the
# answers may outrun or not.
"$backend" --port 0 --port-file "$work/backend.port" --db "$work/backend.sqlite3" --admin \
  >"$work/backend.log" 2>&1 &
servers+=($!)
for _ in $(seq 100); do [ -s "$work/backend.port" ] && break; sleep 0.1; done
backend_port="$(cat "$work/backend.port")"
backend_url="http://127.0.0.1:$backend_port"
post "$backend_port" /Admin/SetServerTime '{"Time":"2026-12-27T10:00:00Z"}' | grep -q '"code":200' ||
  { echo "make-screenshots: the backend's clock was not set" >&2; exit 1; }
calendar='frames 10
wait-backend
frames 2
wait-backend
frames 2'

# The settings panel in the menu and in a round, the first-start volume panel, and
# the three account panels (the create-account panel with a warning).
settings='frames 10
click MainMenu/Header/Settings
frames 2'
settings_round='frames 10
click MainMenu/Pages/Landing/StartButton
seconds 8
click RoundView/Header/Settings
frames 2'
login="$settings"'
click safeArea/Settings/Panel/Buttons/Login
type safeArea/LoginToAccount/Panel/Email "player@example.com"
type safeArea/LoginToAccount/Panel/Password "secret-password"
frames 2'
create_account="$settings"'
click safeArea/Settings/Panel/Buttons/Login
click safeArea/LoginToAccount/Panel/CreateAccount
type safeArea/CreateAccount/Panel/Email "ab"
frames 2'
recovery="$settings"'
click safeArea/Settings/Panel/Buttons/Login
click safeArea/LoginToAccount/Panel/ForgotPassword
type safeArea/SendRecoveryEmail/Panel/Email "player@example.com"
frames 2'

for size in 540x960 360x640; do
  shoot landing "$size" 'frames 30'
  shoot consent "$size" 'frames 30' TZ=Europe/Berlin
  shoot offer "$size" "$offer" OVRELUX_CONTENT_DIR="$work/content"
  shoot calendar "$size" "$calendar" OVRELUX_BACKEND_URL="$backend_url"
  shoot round-over "$size" "$round_over"
  shoot round "$size" "$workers" OVRELUX_CONTENT_DIR="$work/content"
  shoot tier-promotion "$size" "$promotion" OVRELUX_CONTENT_DIR="$work/content"
  shoot research "$size" "$research" OVRELUX_CONTENT_DIR="$work/content"
  shoot research-choice "$size" "$research_choice" OVRELUX_CONTENT_DIR="$work/content"
  boards_server rods "$size" MostPURods 150 1
  shoot rods "$size" "$rods" OVRELUX_CONTENT_DIR="$work/content" OVRELUX_BACKEND_URL="$url"
  shoot leaderboards "$size" "$leaderboards"
  boards_server leaderboard "$size" MostCash 123456789 2500000
  shoot leaderboard "$size" "$leaderboard" OVRELUX_BACKEND_URL="$url"
  shoot explanation "$size" "$explanation" OVRELUX_CONTENT_DIR="$work/content"
  shoot managers "$size" "$managers"$'\nframes 2' OVRELUX_CONTENT_DIR="$work/content"
  shoot manager-reveal "$size" "$reveal"$'\nframes 2' OVRELUX_CONTENT_DIR="$work/content"
  shoot manager-merge "$size" "$merge"$'\nframes 2' OVRELUX_CONTENT_DIR="$work/content"
  shoot manager-sell "$size" "$sell"$'\nframes 2' OVRELUX_CONTENT_DIR="$work/content"
  shoot settings "$size" "$settings"
  shoot settings-round "$size" "$settings_round"
  shoot first-start "$size" 'frames 30'
  shoot login "$size" "$login"
  shoot create-account "$size" "$create_account"
  shoot recovery "$size" "$recovery"
done

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
