#!/usr/bin/env bash
# Installs what is missing, builds, bakes the art and starts the game. Try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/setup.sh
    install_missing_packages
    build release programs
)
exec "$root/build/release/bin/glimmerhall" "$@"
