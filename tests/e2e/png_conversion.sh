#!/usr/bin/env bash
# zorva's PNG conversions on real files: picture and palette to PNG and back unchanged, PNGs
# from another program matched to the palette, and every failure a message, exit code 1 and
# no file written.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"
command -v convert >/dev/null || fail "ImageMagick's convert is missing (scripts/install-deps)"

help=$("$zorva" --help)
for option in --to-png --from-png --palette --write-palette --transparent-zero; do
  grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done

# A 7x5 picture of every kind of index, and a palette of 6-bit values, as DEFAULT.PAL.
{ printf '\x07\x05'; head -c 35 /dev/urandom; } > ball.spr
head -c 768 /dev/urandom | od -An -v -tu1 | tr -s ' ' '\n' | grep . |
  while read -r v; do printf "\\$(printf %o $((v % 64)))"; done > DEFAULT.PAL
expect_eq "$(stat -c %s DEFAULT.PAL)" 768 "palette size"

# Names are DOS names: any spelling finds the file.
"$zorva" --to-png BALL.SPR ball.png || fail "--to-png failed"
expect_eq "$(identify -format '%wx%h %[png:IHDR.color-type-orig] %[png:IHDR.bit-depth-orig]' ball.png)" \
  "7x5 3 8" "the PNG's size and kind"
"$zorva" --from-png ball.png back.spr --write-palette=back.pal || fail "--from-png failed"
cmp -s back.spr ball.spr || fail "the picture came back changed"
cmp -s back.pal DEFAULT.PAL || fail "the palette came back changed"

# A PNG of another program: truecolour with alpha, matched to the built-in cube.
rm DEFAULT.PAL
convert -size 3x1 xc:none -fill '#ff0000' -draw 'point 1,0' -fill '#0000ff' -draw 'point 2,0' \
  PNG32:rgba.png
"$zorva" --from-png rgba.png rgba.spr || fail "--from-png of an RGBA PNG failed"
expect_eq "$(od -An -tu1 rgba.spr | tr -s ' ')" " 3 1 0 5 180" "transparent, red and blue pixels"

# Failures: a message naming the file, exit code 1, nothing written and no leftovers.
convert -size 162x3 xc:red PNG24:wide.png
head -c 60 ball.png > cut.png
echo "plain text" > text.png
for bad in wide.png cut.png text.png missing.png; do
  before=$(ls -A | sort)
  msg=$("$zorva" --from-png "$bad" out.spr --write-palette out.pal 2>&1); rc=$?
  expect_eq "$rc" 1 "exit code for $bad"
  grep -q "$bad" <<<"$msg" || fail "the message for $bad does not name it: $msg"
  expect_eq "$(ls -A | sort)" "$before" "files after the refused $bad"
done
grep -q "162x3 pixels" <<<"$("$zorva" --from-png wide.png out.spr 2>&1)" || fail "no size given"
# Writing over the input, under another spelling, is refused too.
"$zorva" --to-png ball.spr BALL.SPR 2>/dev/null; expect_eq $? 1 "exit code over the input"
cmp -s ball.spr back.spr || fail "the input was overwritten"

# Wrong use is exit code 2, as for every option error.
for args in "--to-png ball.spr" "--palette x.pal" "--to-png --from-png a b" \
  "--from-png ball.png x --transparent-zero" "--to-png --script s a b"; do
  # shellcheck disable=SC2086
  "$zorva" $args 2>/dev/null; expect_eq $? 2 "exit code of zorva $args"
done
echo "png conversion: ok"
