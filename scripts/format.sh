#!/usr/bin/env bash
# Formats the C++ sources with clang-format 14 (Debian's clang-format-14) and the repo's .clang-format.
# Usage: scripts/format.sh            formats every tracked .cpp and .h in place
#        scripts/format.sh --check    changes nothing; lists each file that differs and fails if any does
#        scripts/format.sh [--check] FILE...   only those files
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
# One version of the tool for everyone: another version formats some lines differently.
command -v clang-format-14 >/dev/null || bash scripts/deps.sh clang-format-14
tool=$(command -v clang-format-14)
if [ $# -gt 0 ]; then files=("$@"); else mapfile -t files < <(git ls-files '*.cpp' '*.h'); fi
[ ${#files[@]} -gt 0 ] || exit 0
if [ $check -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$tool" -i --style=file
  exit 0
fi
differ=()
for f in "${files[@]}"; do
  "$tool" --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || differ+=("$f")
done
if [ ${#differ[@]} -gt 0 ]; then
  printf 'format: %s differs from .clang-format\n' "${differ[@]}" >&2
  echo "format: ${#differ[@]} of ${#files[@]} files differ; scripts/format.sh formats them" >&2
  exit 1
fi
echo "format: ${#files[@]} files match .clang-format"
