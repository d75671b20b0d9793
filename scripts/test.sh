#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, content checks and scripted play.
# Usage: scripts/test.sh [debug|asan|release]   (default debug)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
