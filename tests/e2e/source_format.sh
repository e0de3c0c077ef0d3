#!/usr/bin/env bash
# Every C++ file of the project keeps the one style the .clang-format at the top sets.
source "$(dirname "$0")/lib.bash"
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v clang-format >/dev/null || fail "clang-format is missing"
cd "$root"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src apps tools tests bench fuzz -name '*.cpp' -o -name '*.h')
out=$(echo "$files" | xargs clang-format --dry-run 2>&1)
[ -z "$out" ] || fail "not formatted (run clang-format -i on them):
$(echo "$out" | grep warning | cut -d: -f1 | sort -u)"
echo "source format: ok"
