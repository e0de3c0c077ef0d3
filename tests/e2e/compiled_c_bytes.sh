#!/usr/bin/env bash
# gcc and clang compile the editor's C saves (Shift-F4) as they are written, with the warnings a
# user turns on, and the arrays hold the pictures' pixels in plane order, from one pixel to
# 161x161. The values above 127 in a plain char draw a warning wherever char is signed, and C++
# refuses them as narrowing: the README tells C++ users so, and this checks both.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/compiled_bytes.bash"
program zorva "$1"
cd "$work"

arrays=() wants=()
n=0
for size in "${picture_sizes[@]}"; do
  n=$((n + 1))
  read -r w h <<<"$size"
  random_picture "P$n.SPR" "$w" "$h"
  save_forms "P$n.SPR" "Shift+F4:C$n.SPR"
  arrays+=("C${n}SPR")
  wants+=("$(plane_order "P$n.SPR")")
done
{
  echo '#include <stdio.h>'
  for ((i = 1; i <= n; i++)); do printf '#include "C%d.$PR"\n' "$i"; done
  echo 'static int dump(const char *name, const char *data, size_t size) {'
  echo '  FILE *f = fopen(name, "wb");'
  echo '  return f && fwrite(data, 1, size, f) == size && fclose(f) == 0;'
  echo '}'
  echo 'int main(void) {'
  for a in "${arrays[@]}"; do printf '  if (!dump("%s.out", %s, sizeof %s)) return 1;\n' "$a" "$a" "$a"; done
  echo '  return 0;'
  echo '}'
} > pixels.c

# compile_c CC TAGS: compiles pixels.c as C, with the usual warnings (which must stay silent)
# and with the strict ones, where the values above 127 in a plain signed char draw warnings
# tagged TAGS (a pattern) and nothing else; then runs it and compares every array with its
# picture.
compile_c() {
  local cc=$1 tags=$2 a i others
  command -v "$cc" >/dev/null || fail "$cc is missing"
  "$cc" -std=c11 -Wall -Wextra -o pixels pixels.c 2> "$cc.log" || fail "$cc refuses the C saves: $(cat "$cc.log")"
  [ ! -s "$cc.log" ] || fail "$cc -Wall -Wextra warns about the C saves: $(head -5 "$cc.log")"
  "$cc" -std=c11 -Wall -Wextra -Wpedantic -Wconversion -fsyntax-only pixels.c 2> "$cc.log" ||
    fail "$cc refuses the C saves with strict warnings: $(head -5 "$cc.log")"
  if "$cc" -dM -E - < /dev/null | grep -q __CHAR_UNSIGNED__; then
    [ ! -s "$cc.log" ] || fail "$cc warns with an unsigned char: $(head -5 "$cc.log")"
    echo "$cc: char is unsigned here, no warning"
  else
    others=$(grep 'warning:' "$cc.log" | grep -v -E "\[-($tags)\]")
    [ -z "$others" ] || fail "$cc warns about more than signedness: $(head -3 <<<"$others")"
    grep -q -E "warning:.*\[-($tags)\]" "$cc.log" || fail "$cc gives no warning for values above 127"
    echo "$cc -Wall -Wextra: silent; with -Wpedantic -Wconversion, as the README says:" \
      "$(grep -m1 'warning:' "$cc.log" | sed 's/^[^ ]* //')"
  fi
  ./pixels || fail "the program $cc compiled could not write its arrays"
  for i in "${!arrays[@]}"; do
    a=${arrays[i]}
    [ "$(hex "$a.out")" = "${wants[i]}" ] ||
      fail "$cc: $a differs from the picture's $((${#wants[i]} / 2)) pixels in plane order" \
        "(want ${wants[i]:0:32}..., got $(hex "$a.out" | cut -c1-32)...)"
    echo "$cc: $a holds the picture's $((${#wants[i]} / 2)) pixels"
  done
  rm -f pixels ./*.out
}
compile_c gcc "Woverflow|Wconversion"
compile_c clang "Wsign-conversion|Wconstant-conversion"

# C++ takes the same text as an error, as the README warns.
if ! g++ -std=c++17 -fsyntax-only -x c++ pixels.c 2> cxx.log; then
  grep -q 'narrowing' cxx.log || fail "g++ refuses the C saves, but not for narrowing: $(head -3 cxx.log)"
  echo "g++ refuses the values above 127 as narrowing, as the README says"
elif ! g++ -dM -E - < /dev/null | grep -q __CHAR_UNSIGNED__; then
  fail "g++ takes the C saves with a signed char: the README says C++ refuses them"
fi
echo "compiled c bytes: ok"
