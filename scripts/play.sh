#!/usr/bin/env bash
# Builds the game alone (preset "play": no tests, so neither GoogleTest nor Google Benchmark is needed)
# and starts it in a window. Extra arguments go to the game, e.g. --lang en.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}"
cmake --preset play >/dev/null
cmake --build --preset play
exec build/play/dollhouse "$@"
