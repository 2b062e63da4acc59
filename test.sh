#!/usr/bin/env bash
# Installs what is missing, checks the formatting and runs every test, plain and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
scripts/format.sh --check
for preset in release sanitize; do
    build "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
