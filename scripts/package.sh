#!/usr/bin/env bash
# Builds the game alone (preset "play") and makes its Debian package with CPack:
# build/play/dollhouse_<version>_<arch>.deb, installable with `sudo apt install ./build/play/dollhouse_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
cmake --preset play >/dev/null
cmake --build --preset play
(cd build/play && cpack -G DEB)
