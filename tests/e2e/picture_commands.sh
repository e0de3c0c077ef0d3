#!/usr/bin/env bash
# The picture commands in one script-mode session on a 4x4 picture: draw, copy and paste a
# block, mirror, rotate, fill, insert and delete rows and columns, move, make the picture
# larger and save with Alt-X. The picture file is compared byte for byte with the one worked
# out by hand below, step by step (rows top to bottom; the buffer beyond the picture starts 0).
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"

cat > session.txt <<'SCRIPT'
# Draw (the foreground colour is 15; k is one shade darker):
#   15 14  0  0 / 0 13 15  0 / 0 0 0 0 / 0 0 0 0
x
Right
x
k
Down
x
k
k
Right
x
# Mark (0, 0), copy the block to (1, 1), paste it at (2, 2):
#   15 14  0  0 / 0 13 15  0 / 0  0 15 14 / 0  0  0 13
Ctrl+Home
F5
PgDn
Shift+c
PgDn
Shift+v
# Mirror rows 0 and 1 left to right:
#    0  0 14 15 / 0 15 13  0 / 0  0 15 14 / 0  0  0 13
Ctrl+Home
F5
Ctrl+Right
Down
Shift+F1
# Mirror the whole picture top to bottom:
#    0  0  0 13 / 0  0 15 14 / 0 15 13  0 / 0  0 14 15
Ctrl+End
Ctrl+F1
# Rotate a quarter turn clockwise:
#    0  0  0  0 / 0 15  0  0 / 14 13 15  0 / 15  0 14 13
Alt+F1
# Fill from (0, 0): the 0 at (1, 3) joins through the buffer below the picture, and the
# whole working area beyond the picture becomes 15 as well.
#   15 15 15 15 / 15 15 15 15 / 14 13 15 15 / 15 15 14 13
Ctrl+Home
f
# Insert a row at row 2; the old row 3 moves below the picture (row 4: 15 15 14 13 15 15).
#   15 15 15 15 / 15 15 15 15 / 14 13 15 15 / 14 13 15 15
Down
Down
Ins
h
# Insert a column at column 1 (row 4 beyond the picture: 15 15 15 14 13 15).
#   15 15 15 15 / 15 15 15 15 / 14 13 13 15 / 14 13 13 15
Right
v
# Delete row 0, then column 0 (row 4 is now 15 15 14 13 15 15, row 5 all 15).
#   15 15 15 15 / 13 13 15 15 / 13 13 15 15 / 15 15 14 13
Del
Up
Up
h
Left
v
# Move everything right by one; column 0 keeps its colour.
#   15 15 15 15 / 13 13 13 15 / 13 13 13 15 / 15 15 15 14
Ctrl+r
# Width 6 (0 is asked again) and height 5 show what lies beyond the old edges.
Alt+h
"0"
Enter
"6"
Enter
Alt+v
"5"
Enter
# Save and quit.
Alt+x
"OUT.SPR"
Enter
SCRIPT

"$zorva" -w:4 -h:4 --script session.txt; rc=$?
expect_eq "$rc" 0 "exit code"
[ -e OUT.SPR ] || fail "Alt-X wrote no picture file"

# Width, height, then the rows of the 6x5 picture:
#   15 15 15 15 15 15
#   13 13 13 15 15 15
#   13 13 13 15 15 15
#   15 15 15 14 13 15
#   15 15 15 15 15 15
printf '\x06\x05' > want.spr
printf '\x0f\x0f\x0f\x0f\x0f\x0f' >> want.spr
printf '\x0d\x0d\x0d\x0f\x0f\x0f' >> want.spr
printf '\x0d\x0d\x0d\x0f\x0f\x0f' >> want.spr
printf '\x0f\x0f\x0f\x0e\x0d\x0f' >> want.spr
printf '\x0f\x0f\x0f\x0f\x0f\x0f' >> want.spr
cmp -s OUT.SPR want.spr || {
  echo "got:" >&2; od -v -An -tu1 -w6 -j2 OUT.SPR >&2
  fail "OUT.SPR differs from the picture worked out by hand"
}
echo "picture commands: ok"
