#!/usr/bin/env bash
# Peak resident memory of a short and a ten times longer headless run: memory that grows with the
# frames (a list kept per frame) shows as a difference; what a run loads once shows in both.
# Fails (exit 1) when the long run's peak is more than LIMIT_KB (default 1024) above the short one's.
#
# Usage: bench/scripts/peak_rss.sh [idle|monkey] [SHORT_FRAMES] [LONG_FRAMES]
#   idle    the building ("Main") standing still, with --stats (default; a million frames in a minute)
#   monkey  a monkey run (seed $SEED, default 7) touching everything: slower, loads every floor
# Environment: DOLLHOUSE (the game, default build/release/dollhouse), LIMIT_KB.
set -euo pipefail
cd "$(dirname "$0")/../.."
mode="${1:-idle}"
short="${2:-100000}"
long="${3:-1000000}"
game="${DOLLHOUSE:-build/release/dollhouse}"
limit="${LIMIT_KB:-1024}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

case "$mode" in
  idle) args=(--headless --scene Main --stats) ;;
  monkey) args=(--headless --monkey "${SEED:-7}" --stats) ;;
  *) echo "unknown mode $mode (idle or monkey)" >&2; exit 2 ;;
esac

# Prints the run's peak RSS in KB, as the kernel counted it (GNU time's %M).
peak_kb() {
  local frames="$1" tag="$2"
  /usr/bin/time -f "%M" -o "$work/$tag.rss" "$game" "${args[@]}" --frames "$frames" \
    --data-dir "$work/$tag-data" >"$work/$tag.out" 2>"$work/$tag.err"
  tail -n 1 "$work/$tag.out" >&2
  cat "$work/$tag.rss"
}

a=$(peak_kb "$short" short)
b=$(peak_kb "$long" long)
diff=$((b - a))
echo "$mode: $short frames peak ${a} KB, $long frames peak ${b} KB, difference ${diff} KB (limit ${limit} KB)"
[ "$diff" -le "$limit" ]
