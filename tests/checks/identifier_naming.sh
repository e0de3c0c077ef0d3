#!/usr/bin/env bash
# One naming style in what ships, as .clang-tidy states it: clang-tidy's identifier-naming check
# over every source file of src/ and apps/ as the build ($2, a clang tree with
# compile_commands.json) compiles it, and over the headers under src/ and apps/ they include.
set -u
root=$1
build=$2
[ -s "$build/compile_commands.json" ] || { echo "FAIL: no compile_commands.json in $build"; exit 1; }
command -v run-clang-tidy >/dev/null || { echo "FAIL: run-clang-tidy is not installed"; exit 1; }
out=$(run-clang-tidy -quiet -j "$(nproc)" -p "$build" -header-filter="^$root/(src|apps)/" \
  "^$root/(src|apps)/" 2>&1)
status=$?
found=$(grep -E '(warning|error): .*\[readability-identifier-naming' <<<"$out" | sort -u)
if [ -n "$found" ]; then
  echo "FAIL: names outside the style of .clang-tidy:"
  echo "$found"
  exit 1
fi
if [ "$status" != 0 ]; then
  echo "FAIL: run-clang-tidy failed:"
  grep -E 'error' <<<"$out" | sort -u | head -n 20
  exit 1
fi
echo "identifier naming: ok"
