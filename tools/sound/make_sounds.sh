#!/usr/bin/env bash
# Regenerates every clip of the game under content/resources (Sounds, Sounds_zh, Sounds_en, time).
# Installs the tools it needs when they are missing; safe to run again: unchanged clips stay untouched.
# Usage: tools/sound/make_sounds.sh [--only NAME ...] [--jobs N] [--keep-work]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

packages=(espeak-ng sox libsox-fmt-all vorbis-tools python3)
missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages for the sound tools: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for tool in espeak-ng sox oggenc python3; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is still missing" >&2; exit 1; }
done
# sox must be able to write the intermediate files and read Ogg Vorbis back.
sox -h 2>/dev/null | grep -q "vorbis" || { echo "make_sounds: sox cannot read Ogg Vorbis" >&2; exit 1; }

exec python3 "$here/soundgen.py" "$@"
