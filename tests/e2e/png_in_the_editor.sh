#!/usr/bin/env bash
# PNG files in the editor, on real files: a PNG made by --to-png opens with its colours and is
# saved back as a PNG that ImageMagick reads with its size, kind and palette; a save to a new
# .png name writes such a PNG too; another program's image is neither loaded nor replaced.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
indices="$(realpath -m "$1")/tests/png_indices"
[ -x "$indices" ] || fail "no png_indices at $indices"
cd "$work"
command -v identify >/dev/null || fail "ImageMagick's identify is missing (scripts/install-deps)"

# The colour map of an indexed PNG as ImageMagick reads it: "index red green blue" per entry.
colour_map() {
  identify -verbose "$1" | sed -n '/^  Colormap:/,/^  [A-Z]/p' |
    sed -nE 's/^ *([0-9]+): \(([0-9]+),([0-9]+),([0-9]+)\).*/\1 \2 \3 \4/p'
}
# A palette file's colours as the window shows them, in the same form.
widened() {
  od -An -v -tu1 "$1" | tr -s ' ' '\n' | grep . | paste -d ' ' - - - |
    awk '{ line = NR - 1; for (i = 1; i <= 3; i++) { v = $i % 64; line = line " " (v * 4 + int(v / 16)) } print line }'
}
kind() { identify -format '%wx%h %[type] %[png:IHDR.color-type-orig] %[png:IHDR.bit-depth-orig]' "$1"; }

# A 7x5 picture and a palette of 6-bit values, as a PNG; the editor starts on the cube.
{ printf '\x07\x05'; head -c 35 /dev/urandom; } > ball.spr
head -c 768 /dev/urandom | od -An -v -tu1 | tr -s ' ' '\n' | grep . |
  while read -r v; do printf "\\$(printf %o $((v % 64)))"; done > ball.pal
"$zorva" --to-png ball.spr ball.png --palette ball.pal || fail "--to-png failed"
widened ball.pal > want-map
expect_eq "$(colour_map ball.png | wc -l)" 256 "colour map entries of the PNG made"

# The user's way: open it, put a dot in colour 15, Alt-X, Enter.
printf '%s\n' x Alt+X Enter > dot.txt
"$zorva" ball.png --script dot.txt --screenshot shot.png 2> err; rc=$?
expect_eq "$rc" 0 "exit code"
expect_eq "$(cat err)" "" "standard error"
expect_eq "$(kind ball.png)" "7x5 Palette 3 8" "the saved PNG's size and kind"
colour_map ball.png | cmp -s - want-map || fail "the saved PNG lost its colours"
"$indices" --palette shot.png | awk '{ print NR - 1 " " $0 }' | cmp -s - want-map ||
  fail "the screen did not show the PNG's colours"
"$zorva" --from-png ball.png back.spr || fail "--from-png of the saved PNG failed"
{ head -c 2 ball.spr; printf '\x0f'; tail -c +4 ball.spr; } > want.spr
cmp -s back.spr want.spr || fail "the saved PNG is not the picture with the dot"

# A new picture saved by F4 under a .png name: a PNG in the colours shown, and the source.
printf '%s\n' x F4 Enter > new.txt
"$zorva" new.png -w:3 -h:2 --script new.txt || fail "the F4 save's run failed"
expect_eq "$(kind new.png)" "3x2 Palette 3 8" "the F4 PNG's size and kind"
expect_eq "$(colour_map new.png | sed -n '2p;216p;217p')" "1 48 0 0
215 251 251 251
216 0 0 0" "the cube's colours in the F4 PNG"
expect_eq "$(identify -format '%[pixel:p{0,0}] %[pixel:p{1,0}]' new.png)" \
  "srgb(150,101,0) srgb(0,0,0)" "colour 15 (a cube brown) and colour 0 as ImageMagick reads them"
grep -q '^procedure NEWPNG;' 'new.$ng' || fail "no four-plane source beside new.png"

# Another program's image: not loaded (a line on standard error says so), and Alt-X cannot
# write over it.
convert -size 4x4 xc:red pic.gif
cp pic.gif pic.gif.orig
printf '%s\n' Alt+X Enter > quit.txt
"$zorva" pic.gif --script quit.txt 2> err; rc=$?
expect_eq "$rc" 0 "exit code with a GIF"
expect_eq "$(cat err)" "zorva: pic.gif is a GIF image, not a picture file; the picture starts empty" \
  "standard error with a GIF"
cmp -s pic.gif pic.gif.orig || fail "the GIF was written over"
# A PNG under another name opens as a PNG, but is not replaced by a picture file's bytes.
cp ball.png BALL.DAT
"$zorva" ball.dat --script quit.txt 2> err || fail "the run on a PNG named BALL.DAT failed"
expect_eq "$(cat err)" "" "standard error with a PNG named BALL.DAT"
cmp -s BALL.DAT ball.png || fail "the PNG named BALL.DAT was written over"
expect_eq "$(ls -A | grep -c '^\.')" 0 "no temporary files left"
echo "png in the editor: ok"
