#!/usr/bin/env bash
# A game that cannot start says why in one line. Usage: command-line.sh GAME
set -uo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# refuses STATUS WORDS [OPTION...]
refuses() {
    local said status
    said=$("$game" --data-dir "$data/game" "${@:3}" 2>&1)
    status=$?
    [[ $status == "$1" && $said == *"$2"* && $said != *$'\n'* ]] && return
    echo "with '${*:3}' it ended with $status and said: $said" >&2
    exit 1
}

echo '{"Net_Port": "many"}' >"$data/mistyped.json"
echo '{"Net_Port":' >"$data/cut.json"

refuses 1 "no display"
refuses 2 --colour --colour
refuses 2 --size --size 640x1136
refuses 2 --server --server localhost:70000:80
refuses 2 --frame --frame 0
refuses 2 --frame --frame 1/60
refuses 2 "cannot read" --config "$data/absent.json"
refuses 2 "JSON object" --config "$data/cut.json"
refuses 2 Net_Port --config "$data/mistyped.json"
