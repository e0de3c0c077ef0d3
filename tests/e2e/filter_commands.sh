#!/usr/bin/env bash
# The colour filters and shapes in script mode. The deterministic ones (scaling, the
# rectangle, a shaded disc) give pictures compared byte for byte with what is worked out here;
# the random ones are repeated exactly under one --seed, differ under another and without one,
# and keep their colours in range.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"
same() { cmp -s "$1" "$2" || { od -An -tu1 -w16 "$1" >&2; fail "$1 differs from what was expected"; }; }
# A picture file from its size and its rows of decimal colours.
picture() {
  local w=$1 h=$2; shift 2
  printf "\\x$(printf %02x "$w")\\x$(printf %02x "$h")"
  for v in $*; do printf "\\x$(printf %02x "$v")"; done
}

# Ctrl-F8 doubles the 2x2 corner (colours 15 14 / 13 12) from the mark at (2, 2) onto the area
# up to the cursor at (4, 4), searching between the drawing colours 12..15. Each destination
# pixel samples its source pixel at least nine times in ten; row and column 4 sample only the
# empty third row and column.
{
  printf '%s\n' x Right x k Down Left x k k Right x k k k b
  printf '%s\n' PgDn F5 PgDn PgDn Ctrl+F8
  printf '%s\n' F4 '"S.SPR"' Enter
} > scale.txt
"$zorva" -w:6 -h:6 --script scale.txt; rc=$?
expect_eq "$rc" 0 "scaling run"
picture 6 6 \
  15 15 14 14 0 0 \
  15 15 14 14 0 0 \
  13 13 12 12 0 0 \
  13 13 12 12 0 0 \
  0 0 0 0 0 0 \
  0 0 0 0 0 0 > want.spr
same S.SPR want.spr

# A rectangle round the whole 9x9 picture, then the first bright disc at (4, 4) in colour 15:
# the 7x7 square round it shades down the ramp by n = nint((16 dx^2 + 25 dy^2) / 50), halves
# to even.
{
  printf '%s\n' F5 Ctrl+End Ctrl+F5 Ctrl+Home PgDn PgDn PgDn PgDn Alt+F9
  printf '%s\n' F4 '"D.SPR"' Enter
} > disc.txt
"$zorva" -w:9 -h:9 --script disc.txt; rc=$?
expect_eq "$rc" 0 "disc run"
nint50() {  # t / 50 rounded, halves to even
  local q=$(($1 / 50)) r=$(($1 % 50))
  ((2 * r > 50 || (2 * r == 50 && q % 2 == 1))) && q=$((q + 1))
  echo $q
}
rows=()
for ((y = 0; y < 9; y++)); do
  for ((x = 0; x < 9; x++)); do
    dx=$((x - 4)) dy=$((y - 4))
    if ((x == 0 || x == 8 || y == 0 || y == 8)); then
      rows+=(15)
    elif ((dx * dx <= 9 && dy * dy <= 9)); then
      rows+=($((15 - $(nint50 $((16 * dx * dx + 25 * dy * dy))))))
    else
      rows+=(0)
    fi
  done
done
picture 9 9 "${rows[@]}" > want.spr
same D.SPR want.spr
expect_eq "$(od -An -tu1 -j$((2 + 4 * 9 + 4)) -N1 D.SPR | tr -d ' ')" 15 "the disc's centre"

# The random commands, one after another on the whole 32x24 picture: random colours between
# the drawing colours 0 and 15 (saved), then roughening, both random smoothings, the texture
# and the index smoothing with its jitter (saved again).
erase() { for ((i = 0; i < $1; i++)); do echo Backspace; done; }
{
  printf '%s\n' F5 Ctrl+End Alt+F5 F4 '"R.SPR"' Enter
  printf '%s\n' Ctrl+F7 Shift+F6 Shift+F8 Alt+F6 Ctrl+F6
  echo F4; erase 5; printf '%s\n' '"T.SPR"' Enter
} > random.txt
run_random() {  # run_random DIR [options...]
  local dir=$1; shift
  mkdir "$dir" && (cd "$dir" && "$zorva" "$@" --script ../random.txt) || fail "random run in $dir"
}
run_random seed7 --seed 7
run_random again7 --seed 7
run_random seed8 --seed 8
run_random clock1
run_random clock2
for f in R.SPR T.SPR; do
  same seed7/$f again7/$f
  cmp -s seed7/$f seed8/$f && fail "$f is the same under --seed 7 and --seed 8"
  cmp -s clock1/$f clock2/$f && fail "$f is the same in two runs seeded from the clock"
done
for dir in seed7 seed8 clock1; do
  expect_eq "$(stat -c %s $dir/R.SPR)" $((2 + 32 * 24)) "random picture size"
  over=$(od -An -tu1 -v -j2 $dir/R.SPR | tr -s ' ' '\n' | awk 'NF && $1 > 15' | wc -l)
  expect_eq "$over" 0 "colours above 15 from the random fill in $dir"
  kinds=$(od -An -tu1 -v -j2 $dir/R.SPR | tr -s ' ' '\n' | awk NF | sort -u | wc -l)
  expect_eq "$kinds" 16 "colours 0..15 all used by the random fill in $dir"
done
out=$("$zorva" --seed 12x --script random.txt 2>&1); rc=$?
expect_eq "$rc" 2 "a seed that is not a number"
[[ "$out" == *"--seed"* ]] || fail "bad seed message: $out"
"$zorva" --help | grep -q -- "--seed N" || fail "--help does not list --seed"
echo "picture commands: ok"
