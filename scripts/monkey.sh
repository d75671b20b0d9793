#!/usr/bin/env bash
# Lets the monkey play the built game: each seed from the start screen on, for a number of frames,
# checking the game's invariants after every frame. A broken invariant (exit 4) or a crash fails the
# run; the message names the seed and frame, so `dollhouse --headless --monkey SEED` replays it.
# Usage: scripts/monkey.sh [preset] [frames] [seeds...]   (default: asan 20000 1 2 3; build first)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-asan}"
frames="${2:-20000}"
shift $(( $# > 2 ? 2 : $# ))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
game="build/$preset/dollhouse"
[ -x "$game" ] || { echo "monkey: $game is not built (scripts/test.sh $preset builds it)" >&2; exit 2; }
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
if [ "$preset" = asan ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}" LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for seed in "${seeds[@]}"; do
  start=$SECONDS
  if "$game" --headless --monkey "$seed" --frames "$frames" --data-dir "$work/$seed" --stats \
      >"$work/out.txt" 2>"$work/err.txt"; then
    echo "monkey: seed $seed, $frames frames in $((SECONDS - start)) s: $(tail -n 1 "$work/out.txt")"
  else
    code=$?
    echo "monkey: seed $seed failed with exit code $code" >&2
    grep -v '^ClipsLength' "$work/err.txt" | tail -n 20 >&2
    status=1
  fi
  if grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|leak check:' "$work/err.txt"; then
    echo "monkey: seed $seed: the sanitizers or the leak check spoke:" >&2
    grep -E 'ERROR|runtime error|leak check' "$work/err.txt" | head -n 10 >&2
    status=1
  fi
done
exit $status
