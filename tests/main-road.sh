#!/usr/bin/env bash
# A new player's first visit, with nothing unlocked, and the second start. Usage: main-road.sh DRIVER
set -euo pipefail
driver=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() { "$driver" --data-dir "$data/game" --seed 1 | tee "$data/answers"; }
fail() { echo "$1" >&2; exit 1; }

play <<'SCRIPT'
# A new player lands in the temple.
until btn_spin
settle
expect theme 1003
state

# The pyramid game.
force bonus-five-rounds
tap btn_spin
until PyramidGame
settle
expect coins serverCoins
state

# Two levels open a theme that is not packaged.
force level-up
tap btn_spin
settle
force level-up
tap btn_spin
settle

# The lobby and its time bonus.
tap btn_lobby
until freebonus_btn
wait 1
settle
state
tap freebonus_btn
wait 25
tap collect_btn
wait 5
expect scene LevelScene
expect coins serverCoins
state

# That theme is downloaded and played.
enter 1001
force big
tap btn_spin
settle
expect theme 1001
expect coins serverCoins
state
SCRIPT

coins=$(grep -oP '"coins":\K\d+' "$data/answers")
sort --check --numeric-sort --unique <<<"$coins" || fail "a stage of the road won no coins"
[[ -n $(find "$data/game" -name bg_1001.jpg) ]] || fail "theme 1001 was not downloaded"

play <<SCRIPT
until LevelScene
wait 5
settle
expect coins $(tail -n 1 <<<"$coins")
expect coins serverCoins
enter 1001
SCRIPT
