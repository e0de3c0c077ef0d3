#!/usr/bin/env bash
# The palette editor in script mode: edit an entry and leave with Esc, build a ramp and leave
# with Enter, pick a colour with a click, blend twice, drag an entry within the palette and
# across its ends, leave with Tab, save the palette and check all 768 bytes. The expected bytes
# are worked out below from the cube and the edits, not by running the editor.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"
times() { for ((i = 0; i < $1; i++)); do echo "$2"; done; }

{
  echo "# entry 15 = cube (3, 2, 0) = (37, 25, 0): red +2 -1, green +1 +1, blue 0 - 1 wraps"
  printf '%s\n' Tab r r R g Shift+PgDn Shift+Up Right Esc
  echo "# Esc gave back colour 15: 15 + 14 * 8 + 2 is the grey 129; two presses of 1, then Enter"
  echo Tab; times 14 Down; times 2 Right; printf '%s\n' 1 1 Enter
  echo "# a click on the swatch of 228 (column 4, row 28) picks it and passes through the editor"
  echo "click $((271 + 6 * 4 + 3)) $((5 + 6 * 28 + 3))"
  echo "# 228 red 8; 224 as the background; blend"
  echo Tab; times 8 r; times 4 Left; echo Space; times 4 Right; echo '*'
  echo "# 232 as the background, 238 red 13; blend"
  times 4 Right; echo Space; times 6 Right; times 13 r; echo '*'
  echo "# drag 223 up a row to 215, then 0 left to 255"
  times 15 Left; printf '%s\n' F6 Up F6; times 26 Up; times 7 Left; printf '%s\n' F6 Left Tab
  printf '%s\n' Shift+F10 '"OUT.PAL"' Enter
} > session.txt
"$zorva" --script session.txt; rc=$?
expect_eq "$rc" 0 "exit code"

# The cube: entry r + 6g + 36b is (L(r), L(g), L(b)) with L(n) = n * 25 div 2; 216 to 255 black.
pal=()
for ((i = 0; i < 256; i++)); do
  if ((i < 216)); then
    pal+=($((i % 6 * 25 / 2)) $((i / 6 % 6 * 25 / 2)) $((i / 36 * 25 / 2)))
  else
    pal+=(0 0 0)
  fi
done
set_entry() { pal[3 * $1]=$2; pal[3 * $1 + 1]=$3; pal[3 * $1 + 2]=$4; }
set_entry 15 38 27 63
# The second press of 1 around the grey: weights 12, 12, 6.
ramp=(0 0 12  0 0 25  12 12 25  25 25 37  37 37 37  50 50 37  62 62 50  62 62 50)
for ((k = 0; k < 8; k++)); do set_entry $((216 + k)) "${ramp[@]:3*k:3}"; done
# 0 to 8 over five entries, then 0 to 13 over seven, where 6.5 lands a hair above the half.
reds=(0 2 4 6 8)
for ((k = 0; k < 5; k++)); do set_entry $((224 + k)) "${reds[k]}" 0 0; done
reds=(0 2 4 7 9 11 13)
for ((k = 0; k < 7; k++)); do set_entry $((232 + k)) "${reds[k]}" 0 0; done
# Dragging 223 to 215 moves 215..222 up by one; dragging 0 to 255 moves 1..255 down by one.
pal=("${pal[@]:0:3*215}" "${pal[@]:3*223:3}" "${pal[@]:3*215:3*8}" "${pal[@]:3*224}")
pal=("${pal[@]:3}" "${pal[@]:0:3}")
expect_eq "${#pal[@]}" 768 "expected palette size"

printf "$(printf '\\x%02x' "${pal[@]}")" > want.pal
cmp -s OUT.PAL want.pal || {
  cmp -l OUT.PAL want.pal | head -10 >&2
  fail "OUT.PAL differs from the expected palette (byte, saved, expected; octal)"
}
echo "palette editor: ok"
