#!/usr/bin/env bash
# The real program: how it refuses to start, and a spin clicked in its window. Usage: xvfb-run window.sh GAME
set -euo pipefail
game=$1
data=$(mktemp -d)
pid=
log=$data/log
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true; wait; rm -rf "$data"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 # D-Bus and the graphics driver keep memory to the end

fail() { cat "$log" >&2; echo "$1" >&2; exit 1; }

# refuses STATUS WORDS COMMAND...
refuses() {
    local status=0
    "${@:3}" --data-dir "$data/refused" &>"$log" || status=$?
    [[ $status == "$1" ]] || fail "status $status, not $1"
    [[ $(wc -l <"$log") == 1 ]] && grep -q -- "$2" "$log" || fail "not one line about $2"
}

echo '{"Net_Port": ' >"$data/cut.json"
echo '{"Net_Port": "high"}' >"$data/mistyped.json"
refuses 1 "no display" env -u DISPLAY "$game"
refuses 2 --jackpot "$game" --jackpot
refuses 2 --size "$game" --size 12
refuses 2 cut.json "$game" --config "$data/cut.json"
refuses 2 "bad settings" "$game" --config "$data/mistyped.json"

# A new player lands in a theme. The window is made narrower and taller first, so the click only finds SPIN
# if the picture is scaled and centred.
# Each run has a log of its own: the shell may look for the spin before the new game has emptied an old log.
for renderer in opengles2 software; do
    log=$data/$renderer.log
    SDL_RENDER_DRIVER=$renderer "$game" --data-dir "$data/$renderer" --seed 1 2>"$log" &
    pid=$!
    SECONDS=0
    until grep -q 'sending .*"msgid":"spin"' "$log"; do
        ((SECONDS < 120)) && kill -0 "$pid" || fail "no spin was requested with $renderer"
        sleep 0.5
        grep -q 'received .*"enterslot"' "$log" || continue
        xdotool search --name '^Glimmerhall$' windowsize 568 720 mousemove --window %1 515 500 click 1
    done
    kill "$pid"
    wait "$pid" || fail "the game did not end cleanly with $renderer"
    pid=
    ! grep -q '^[0-9:.]* E ' "$log" || fail "an error was logged with $renderer"
done
