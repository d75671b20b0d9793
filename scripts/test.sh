#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, content checks and scripted play.
# Usage: scripts/test.sh [--werror] [debug|asan|release]   (default debug)
#   --werror   any compiler warning fails the build (as in CI)
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
if [ "${1:-}" = "--werror" ]; then werror=ON; shift; fi
preset="${1:-debug}"
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
