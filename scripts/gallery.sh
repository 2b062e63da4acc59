#!/usr/bin/env bash
# Writes a screenshot of the lobby, every theme and every window, at both screen shapes, into a folder
# (build/gallery). Run ./run.sh --help first if the game is not built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build/release}
gallery=${1:-build/gallery}

drive() {
    local data
    data=$(mktemp -d)
    "$build/bin/glimmerhall-drive" --data-dir "$data" --unlock-all "$@" 2>"$gallery/log.txt"
    rm -r "$data"
}

play() {
    local theme
    for theme in $themes; do
        printf '%s\n' "enter $theme" "force quiet" "wait 1" "shot $out/$theme.png" \
            "force mega" "tap btn_spin" "until bigwinNum" "wait 1.2" "shot $out/$theme-mega-win.png" "settle"
    done
    printf '%s\n' "tap btn_lobby" "until LevelScene" "wait 3" "shot $out/lobby.png"
}

# Each layout on its own, as it stands before the game fills it in.
preview() {
    local file name
    for file in "$@"; do
        name=$(basename "$file" .layout.json)
        printf '%s\n' "preview ${folder:+$folder/}$name" "wait 1" "shot $out/${folder:-window}-$name.png"
    done
}

mkdir -p "$gallery"
themes=$(echo themes | drive | grep -o '10[0-9][0-9]')
for size in 1136x640 1024x768; do
    out=$gallery/$size
    mkdir -p "$out"
    {
        play
        folder='' preview $(find "$build/res" -name '*.layout.json' -not -path '*/theme*')
        for theme in $themes; do
            folder=theme$theme preview $(find "$build"/{res,content} -path "*/theme$theme/*.layout.json")
        done
    } | drive --size "$size" >/dev/null
done
echo "The pictures are in $gallery"
