#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz", clang) and runs each reader's fuzzer for a while, all at once,
# starting from the seed inputs in fuzz/corpus/<target>. Inputs the fuzzer finds go to
# build/fuzz/corpus/<target> (the committed seeds stay as they are); a crashing input is written to
# build/fuzz/crashes/<target>/ and makes the script fail.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
source scripts/packages.sh
bash scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
# Dictionaries: the words each reader understands, taken from the sources so that they stay current.
mkdir -p "$out/dict"
words() { sort -u | sed 's/.*/"&"/'; }
{
  grep -rhoP 'ENG_REGISTER_COMPONENT\(\K\w+' src
  grep -rhoP '\.(field|method)\("\K[^"]+' src
  find content/resources -name '*.json' ! -name '*.sprite.json' -printf '%P\n' | sed 's/\.json$//'
  printf '%s\n' roots template name active pos rot scale layer components children type enabled target method
} | words >"$out/dict/scene_file.dict"
{
  grep -rhoP 'j\["\K\w+' src/scenes/MyDataInfo.cpp src/scenes/FurnitureData.cpp
  grep -rhoP '^\s*\K\w+(?= = \d+,)' src/foundation/SceneNameType.h
  printf '%s\n' x y z center size
} | words >"$out/dict/saved_record.dict"
{
  printf '%s\n' steps comment wait frames tap drag down move up cancel key dump screenshot quit \
    from to seconds finger hold at node world screen offset under back home menu Main/Floor1 '**'
} | words >"$out/dict/script.dict"
printf '%s\n' DHRASTER | words >"$out/dict/raster_cache.dict"
printf '%s\n' AllClothesData clothesPosDic clothesType sprName clothesPos x y CLArm CBody CRArm CLLeg CRLeg Cape \
  normal dress | words >"$out/dict/clothes_data.dict"
# PNG chunk names, so that mutations keep the file's structure.
cp "$out/dict/saved_record.dict" "$out/dict/furniture_layout.dict"
printf '%s\n' IHDR IDAT IEND PLTE tRNS gAMA sRGB iCCP pHYs tEXt zTXt acTL fcTL fdAT | words >"$out/dict/thumbnail.dict"

# target  corpus-name  longest input (bytes): a little above the largest seed, so mutations stay useful
runs=(
  "fuzz_saved_record saved_record 4096"
  "fuzz_scene_file scene_file 8192"
  "fuzz_script script 4096"
  "fuzz_raster_cache raster_cache 4096"
  "fuzz_thumbnail thumbnail 65536"
  "fuzz_furniture_layout furniture_layout 4096"
  "fuzz_clothes_data clothes_data 16384"
)
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
pids=()
for run in "${runs[@]}"; do
  read -r target corpus maxLen <<<"$run"
  mkdir -p "$out/corpus/$corpus" "$out/crashes/$corpus"
  "$out/fuzz/$target" -max_total_time="$seconds" -max_len="$maxLen" -timeout=10 \
    -dict="$out/dict/$corpus.dict" -artifact_prefix="$out/crashes/$corpus/" \
    "$out/corpus/$corpus" "fuzz/corpus/$corpus" >"$out/$corpus.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!runs[@]}"; do
  read -r target corpus _ <<<"${runs[$i]}"
  if wait "${pids[$i]}"; then
    echo "$target: $(grep -aE '^#[0-9]+' "$out/$corpus.log" | tail -1)"
  else
    failed=1
    echo "$target FAILED; its log: $out/$corpus.log; the input: $(ls "$out/crashes/$corpus" | head -1)"
    grep -aE 'ERROR|fuzz fault|SUMMARY' "$out/$corpus.log" | head -5
  fi
done
exit "$failed"
