#!/usr/bin/env bash
# The help screen and the two previews in script mode: each screenshot's colour indices, read
# back pixel by pixel, against where the picture must land; and the keys that close them, which
# are not carried out.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
indices="$(realpath -m "$1")/tests/png_indices"
[ -x "$indices" ] || fail "no png_indices at $indices"
cd "$work"

# The test picture W x H: pixel (x, y) is colour 1 + (7x + 31y) mod 251, never 0, and differs
# from its neighbours in both directions.
pixel='function pixel(x, y) { return 1 + (7 * x + 31 * y) % 251 }'
picture() {
  LC_ALL=C awk -v w="$1" -v h="$2" "$pixel"'
    BEGIN { printf "%c%c", w, h; for (y = 0; y < h; y++) for (x = 0; x < w; x++) printf "%c", pixel(x, y) }
  ' >"$1x$2.spr"
}

# shot NAME PICTURE LINE...: zorva on PICTURE runs the script lines and ends where it waits;
# NAME.txt gets the screen's colour indices, one line of 320 numbers per row.
shot() {
  local name=$1 pic=$2
  shift 2
  printf '%s\n' "$@" >"$name.script"
  "$zorva" "$pic" --script "$name.script" --screenshot "$name.png" || fail "$name: zorva failed"
  "$indices" "$name.png" >"$name.txt" || fail "$name: cannot read the screenshot"
  [ "$(awk 'NF != 320 { bad = 1 } END { print NR, bad + 0 }' "$name.txt")" = "200 0" ] ||
    fail "$name: the screenshot is not 320x200"
}

# expect_screen NAME AWK-EXPRESSION: every pixel (x, y) of NAME's screen has the colour the
# expression gives (w and h are the picture's size).
expect_screen() {
  local name=$1 want=$2 w h
  w=${name%%x*} h=${name#*x} h=${h%%[!0-9]*}
  awk -v w="$w" -v h="$h" "$pixel"'
    {
      y = NR - 1
      for (x = 0; x < NF; x++) {
        want = '"$want"'
        if ($(x + 1) != want && bad++ < 5) printf "(%d,%d) is %d, not %d\n", x, y, $(x + 1), want
      }
    }
    END { exit bad > 0 }' "$name.txt" >&2 || fail "$name: not the expected screen"
}

# The centred preview: the picture at (160 - w div 2, 100 - h div 2), colour 0 around it.
centred() {
  local name=$1 left=$2 top=$3
  shot "$name" "${name%-*}.spr" Alt+0
  expect_screen "$name" "(x >= $left && x < $left + w && y >= $top && y < $top + h) ? pixel(x - $left, y - $top) : 0"
}
# The tiled preview: tiles from (0, 0) every w and h pixels, cut at the screen's edges.
tiled() {
  shot "$1" "${1%-*}.spr" Alt+Minus
  expect_screen "$1" "pixel(x % w, y % h)"
}

for size in "1 1" "32 24" "100 7" "161 161"; do picture $size; done
centred 1x1-centred 160 100
centred 32x24-centred 144 88
centred 100x7-centred 110 97
centred 161x161-centred 80 20
tiled 1x1-tiled
tiled 32x24-tiled
tiled 100x7-tiled
tiled 161x161-tiled

# The help: the text colour of the default palette on colour 0, the banner on the first line,
# a blank line under it, and the last line at y 192.
shot help 32x24.spr F1
awk '{ for (x = 1; x <= NF; x++) if ($x != 0 && $x != 215) bad = 1; if ($0 ~ /215/) ink[NR - 1] = 1 }
     END { exit bad || !ink[0] || ink[8] || ink[15] || !ink[192] }' help.txt ||
  fail "help: not the help text's colours and lines"

# The key that closes the help or ends a preview is not carried out: x after them puts no dot,
# so the screen is the editor's as if neither had been shown.
shot plain 32x24.spr Right
for keys in "F1 x" "Alt+0 x" "Alt+Minus x" "F1 Down" "Alt+0 Down"; do
  shot closed 32x24.spr $keys Right
  cmp -s closed.txt plain.txt || fail "after $keys the screen is not the editor's as it was"
done
# But the key ending a preview stays for the rest of the turn: Ctrl-Home still jumps.
shot corner 161x161.spr Ctrl+End
shot jumped 161x161.spr Ctrl+End Ctrl+Home
shot preview-jumped 161x161.spr Ctrl+End Alt+0 Ctrl+Home
cmp -s preview-jumped.txt jumped.txt || fail "Ctrl-Home after a preview did not jump"
cmp -s corner.txt jumped.txt && fail "Ctrl-Home did not change the screen"
echo "help and previews: ok"
