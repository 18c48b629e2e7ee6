#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every tracked source file of the game and its tools,
# in parallel, against build/compile_commands.json. Prints the findings and fails when there is one.
# Usage: tools/tidy.sh [build folder] [parallel jobs, 2 by default]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
jobs="${2:-2}"
test -f "$build/compile_commands.json" || { echo "velmora tidy: no $build/compile_commands.json; build first" >&2; exit 1; }
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
status=0
git ls-files -z -- '*.cpp' ':!tests/**' |
  xargs -0 -r -P"$jobs" -n4 clang-tidy-19 -p "$build" --quiet 2>/dev/null >"$out" || status=$?
# 123: a clang-tidy reported errors, which the output holds; anything else: one could not run or died.
if [[ $status -ne 0 && $status -ne 123 ]]; then
  cat "$out"
  echo "velmora tidy: clang-tidy failed (status $status)" >&2
  exit 1
fi
findings="$(grep -cE '(warning|error):' "$out" || true)"
if [[ $findings -gt 0 ]]; then
  grep -E -A3 '(warning|error):' "$out"
  echo "velmora tidy: $findings findings" >&2
  exit 1
fi
echo "velmora tidy: clean"
