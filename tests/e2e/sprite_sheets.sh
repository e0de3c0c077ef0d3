#!/usr/bin/env bash
# zorva's sprite sheets on real files: a numbered series (stepped as Ctrl-PgUp steps it, walk09
# then walk10) as one indexed PNG that ImageMagick reads at the grid's size, and back into the
# series byte for byte; every refusal a message naming the file, exit code 1 and no file
# written; wrong use exit code 2.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"
command -v identify >/dev/null || fail "ImageMagick's identify is missing (scripts/install-deps)"

help=$("$zorva" --help)
for option in --to-sheet --from-sheet --columns --cell --frames; do
  grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done

# Five 16x8 frames walk08..walk12 and a gap before walk14, which is no part of the series.
for n in 08 09 10 11 12 14; do { printf '\x10\x08'; head -c 128 /dev/urandom; } > "walk$n"; done
head -c 768 /dev/urandom | od -An -v -tu1 | tr -s ' ' '\n' | grep . |
  while read -r v; do printf "\\$(printf %o $((v % 64)))"; done > colours.pal

sheet_of() { identify -format '%wx%h %[png:IHDR.color-type-orig] %[png:IHDR.bit-depth-orig]' "$1"; }

# The default grid is square-ish: 5 frames in 3 columns and 2 rows.
"$zorva" --to-sheet sheet.png walk08 --palette colours.pal || fail "--to-sheet failed"
expect_eq "$(sheet_of sheet.png)" "48x16 3 8" "the sheet's size and kind"
"$zorva" --to-sheet row.png WALK08 --columns=5 || fail "--to-sheet --columns failed"
expect_eq "$(sheet_of row.png)" "80x8 3 8" "one row of five"

# Back: the same bytes under the same numbers, the palette too, and nothing past walk12.
mkdir back
"$zorva" --from-sheet sheet.png back/walk08 --cell 16x8 --write-palette back/colours.pal ||
  fail "--from-sheet failed"
for n in 08 09 10 11 12; do cmp -s "back/walk$n" "walk$n" || fail "walk$n came back changed"; done
cmp -s back/colours.pal colours.pal || fail "the palette came back changed"
expect_eq "$(ls back | tr '\n' ' ')" "colours.pal walk08 walk09 walk10 walk11 walk12 " \
  "the files of the series"

# A .png first name writes PNG frames, as the editor saves such a name; they make the same sheet.
"$zorva" --from-sheet sheet.png frame09.png --cell 16x8 || fail "--from-sheet to PNGs failed"
expect_eq "$(sheet_of frame13.png)" "16x8 3 8" "a PNG frame"
"$zorva" --to-sheet again.png frame09.png || fail "--to-sheet of PNG frames failed"
cmp -s again.png sheet.png || fail "the PNG frames made another sheet"

# --frames keeps the empty cells that end the sheet; without it they are no frames.
"$zorva" --from-sheet sheet.png six00 --cell 16x8 --frames 6 || fail "--from-sheet --frames failed"
expect_eq "$(od -An -v -tu1 -j2 six05 | tr -d ' \n' | tr -d 0)" "" "the empty sixth cell"
[ -e six06 ] && fail "--frames 6 wrote a seventh frame"

# Refusals: a message naming the file, exit code 1, nothing written.
{ printf '\x10\x09'; head -c 144 /dev/urandom; } > odd01
cp walk08 odd00
printf 'GIF89a\x01\x00\x01\x00' > gif.png
cp gif.png gif09.png
# Each refusal with the name its message gives.
while IFS='|' read -r named args; do
  before=$(ls -A | sort; cat walk* | md5sum)
  # shellcheck disable=SC2086
  msg=$("$zorva" $args 2>&1); rc=$?
  expect_eq "$rc" 1 "exit code of zorva $args"
  grep -q -- "$named" <<<"$msg" || fail "the message of zorva $args does not name $named: $msg"
  expect_eq "$(ls -A | sort; cat walk* | md5sum)" "$before" "files after zorva $args"
done <<'EOF'
odd01|--to-sheet out.png odd00
gif.png|--to-sheet gif.png walk08
nothing00|--to-sheet out.png nothing00
WALK10|--to-sheet WALK10 walk08
sheet.png|--from-sheet sheet.png new00 --cell 10x8
sheet.png|--from-sheet sheet.png new00 --cell 16x8 --frames 7
gif.png|--from-sheet gif.png new00 --cell 1x1
walk.spr|--from-sheet sheet.png walk.spr --cell 16x8
gif09.png|--from-sheet sheet.png gif08.png --cell 16x8
EOF
grep -q "odd01 is 16x9 pixels, but odd00 is 16x8" <<<"$("$zorva" --to-sheet o.png odd00 2>&1)" ||
  fail "no sizes given for frames of different sizes"

# Wrong use is exit code 2.
for args in "--to-sheet sheet.png" "--from-sheet sheet.png a00" "--cell 16x8" \
  "--from-sheet sheet.png a00 --cell 162x8" "--from-sheet sheet.png a00 --cell 16" \
  "--to-sheet s.png walk08 --columns 0" "--to-sheet s.png walk08 --frames 2" \
  "--from-sheet s.png a00 --cell 1x1 --columns 2" "--to-sheet --from-sheet a b" \
  "--to-png --to-sheet a b" "--from-sheet s.png a00 --cell 1x1 --transparent-zero" \
  "--to-sheet s.png walk08 --write-palette p.pal" "--to-sheet --script s a b"; do
  # shellcheck disable=SC2086
  "$zorva" $args 2>/dev/null; expect_eq $? 2 "exit code of zorva $args"
done
echo "sprite sheets: ok"
