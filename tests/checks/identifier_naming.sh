#!/usr/bin/env bash
# One naming style in what ships, as .clang-tidy states it: clang-tidy's identifier-naming check
# over every source file of src/ and apps/ and the headers under them that they include.
#
# Parsing each of the 160-odd files on its own spends most of the time on the same standard
# headers again, so the check asks CMake for one unity source per library (configure only: the
# check needs compile commands, not objects) and parses each library once. Names private to two
# files of one library can clash in such a source; the files of a library that does not parse
# as one are checked one by one, so a clash costs time, never a missed name.
set -u
root=$1
build=$2  # a clang tree: its compiler parses the sources
command -v run-clang-tidy >/dev/null || { echo "FAIL: run-clang-tidy is not installed"; exit 1; }
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null)
[ -n "$compiler" ] || { echo "FAIL: no CMake tree in $build"; exit 1; }
lint=$build/identifier-naming
rm -rf "$lint"
mkdir -p "$lint"
configure() {  # $1: tree, $2: ON for one unity source per target
  cmake -S "$root" -B "$1" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_UNITY_BUILD="$2" -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 -DZORVA_TESTS=OFF \
    -DZORVA_BENCH=OFF -DZORVA_SANITIZE=OFF -DZORVA_FUZZ=OFF >"$1.log" 2>&1 ||
    { echo "FAIL: cmake could not configure $1:"; tail -n 20 "$1.log"; exit 1; }
}
tidy() {  # $1: tree, $2: a file of its compile commands; the findings go to $3
  clang-tidy --quiet --config-file="$root/.clang-tidy" -p "$1" -header-filter="^$root/(src|apps)/" "$2" >"$3" 2>&1
  echo "clang-tidy status $? for $2" >>"$3"
  sed -i 's/\x1b\[[0-9;]*m//g' "$3"
}
export -f tidy
export root
# Each file's findings in a file of its own, the files parsed side by side.
tidy_all() {  # $1: tree, $2: where the findings go, then the files
  local tree=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  printf '%s\n' "$@" | awk -v d="$dir" '{ print $0; print d "/" NR ".txt" }' |
    xargs -d '\n' -n 2 -P "$(nproc)" bash -c 'tidy "$0" "$1" "$2"' "$tree"
}
configure "$lint/unity" ON
mapfile -t units < <(find "$lint/unity/src" "$lint/unity/apps" -path '*/Unity/unity_*.cxx' | sort)
[ ${#units[@]} -gt 0 ] || { echo "FAIL: CMake wrote no unity sources"; exit 1; }
tidy_all "$lint/unity" "$lint/unity-found" "${units[@]}"
out=""
broken=()
for i in "${!units[@]}"; do
  found=$lint/unity-found/$((i + 1)).txt
  if grep -q "clang-diagnostic-error" "$found"; then
    mapfile -t -O ${#broken[@]} broken < <(sed -n "s|^#include \"\($root/.*\)\"\$|\1|p" "${units[i]}")
  else
    out+=$(cat "$found")$'\n'
  fi
done
# A library whose private names clash in one source: its files one by one, as the build
# compiles them.
if [ ${#broken[@]} -gt 0 ]; then
  echo "checked one by one, as their library does not parse as one source:"
  printf '  %s\n' "${broken[@]#"$root/"}"
  configure "$lint/files" OFF
  tidy_all "$lint/files" "$lint/files-found" "${broken[@]}"
  out+=$(cat "$lint/files-found"/*.txt)
fi
found=$(grep -E '(warning|error): .*\[readability-identifier-naming' <<<"$out" | sort -u)
if [ -n "$found" ]; then
  echo "FAIL: names outside the style of .clang-tidy:"
  echo "$found"
  exit 1
fi
errors=$(grep -E ': error: |^clang-tidy status [1-9]' <<<"$out" | sort -u)
if [ -n "$errors" ]; then
  echo "FAIL: clang-tidy could not parse:"
  head -n 20 <<<"$errors"
  exit 1
fi
echo "identifier naming: ok (${#units[@]} libraries and programs)"
