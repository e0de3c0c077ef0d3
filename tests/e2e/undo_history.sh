#!/usr/bin/env bash
# Ctrl-Z and Ctrl-Y as a script types them: steps back and forward through dots, a size change
# and the palette, Ctrl-Shift-Z forward like Ctrl-Y, a new change dropping the steps ahead; the
# files saved at the end are compared byte for byte. --help names the keys.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"
run() {  # keys...: the picture saved as P.SPR after them
  rm -f P.SPR
  printf '%s\n' "$@" F4 '"P.SPR"' Enter >keys.txt
  "$zorva" -w:4 -h:1 --script keys.txt || fail "the run of $* ended with $?"
  od -An -tu1 P.SPR | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}
dots=(x Right x Right x)
expect_eq "$(run "${dots[@]}" Ctrl+z)" "4 1 15 15 0 0" "one step back"
expect_eq "$(run "${dots[@]}" Ctrl+z Ctrl+z Ctrl+z Ctrl+z)" "4 1 0 0 0 0" "back past the start"
expect_eq "$(run "${dots[@]}" Ctrl+z Ctrl+z Ctrl+y)" "4 1 15 15 0 0" "forward with Ctrl-Y"
expect_eq "$(run "${dots[@]}" Ctrl+z Ctrl+z Ctrl+Shift+z)" "4 1 15 15 0 0" "forward with Ctrl-Shift-Z"
expect_eq "$(run "${dots[@]}" Ctrl+z Ctrl+z Right x Ctrl+y)" "4 1 15 0 0 15" \
  "a new change drops the steps ahead"
# A held key's repeats are one step; the size comes back with the picture.
expect_eq "$(run x k k k)" "4 1 12 0 0 0" "three shades down"
expect_eq "$(run x k k k Ctrl+z)" "4 1 15 0 0 0" "repeats as one step"
expect_eq "$(run x Alt+h '"2"' Enter Ctrl+z)" "4 1 15 0 0 0" "the size back"
expect_eq "$(run x Alt+h '"2"' Enter Ctrl+z Ctrl+y)" "2 1 15 0" "the size again"

# The palette: W shows the cube, Ctrl-Z brings the picture's palette back.
printf '%s\n' w Ctrl+z Shift+F10 '"A.PAL"' Enter >pal.txt
printf '%s\n' Shift+F10 '"B.PAL"' Enter >plain.txt
"$zorva" --script pal.txt || fail "the run with W and Ctrl-Z failed"
"$zorva" --script plain.txt || fail "the run without them failed"
cmp -s A.PAL B.PAL || fail "Ctrl-Z after W does not bring the palette back"

"$zorva" --help | grep -q "Ctrl-Z" || fail "--help does not name Ctrl-Z"
"$zorva" --help | grep -q "Ctrl-Y" || fail "--help does not name Ctrl-Y"
echo "undo history: ok"
