#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to the game, e.g. --lang en.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target dollhouse
exec build/release/dollhouse "$@"
