#!/usr/bin/env bash
# Every C++ file of the project keeps the one style the .clang-format at the top sets.
set -u
root=$1
command -v clang-format >/dev/null || { echo "FAIL: clang-format is missing"; exit 1; }
cd "$root" || exit 1
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src apps tools tests bench fuzz -name '*.cpp' -o -name '*.h')
out=$(echo "$files" | xargs clang-format --dry-run 2>&1)
[ -z "$out" ] || {
  echo "FAIL: not formatted (run clang-format -i on them):"
  echo "$out" | grep warning | cut -d: -f1 | sort -u
  exit 1
}
echo "source format: ok"
