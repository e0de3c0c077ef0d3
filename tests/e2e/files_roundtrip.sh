#!/usr/bin/env bash
# A whole session in script mode: draw a 2x2 picture, save it with every source form, save a
# palette, load it back after switching palettes, and check every file byte for byte.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"
crlf() { printf '%s\r\n' "$@"; }
same() { cmp -s "$1" "$2" || { od -c "$1" | head -20 >&2; fail "$1 differs from what was expected"; }; }

erase() { for ((i = 0; i < $1; i++)); do echo Backspace; done; }
{
  echo "# pixels: row 0 = 14 15, row 1 = 13 0"
  printf '%s\n' x k Right x Down Left x k k
  printf '%s\n' F4 '"BALL.SPR"' Enter
  echo Shift+F4; erase 8; printf '%s\n' '"c.spr"' Enter
  echo Ctrl+F4; erase 5; printf '%s\n' '"P.SPR"' Enter
  echo Alt+F4; erase 5; printf '%s\n' '"I.SPR"' Enter
  printf '%s\n' Shift+F10 '"mypal"' Enter w Shift+F9 '"MYPAL"' Enter
  echo Shift+F10; erase 9; printf '%s\n' '"AGAIN"' Enter
  printf '%s\n' Alt+X Enter
} > session.txt
"$zorva" -w:2 -h:2 --script session.txt; rc=$?
expect_eq "$rc" 0 "exit code"

printf '\x02\x02\x0e\x0f\x0d\x00' > want.spr
same I.SPR want.spr
crlf "procedure BALLSPR; assembler;" "asm" "  db  14, 13, 15,  0" "end;" > want
same 'BALL.$PR' want
crlf "const char CSPR[] =" "{" "   14, 13, 15,  0" "};" > want
same 'C.$PR' want
crlf "procedure PSPR; assembler;" "asm" "  db  14, 15, 13,  0" "end;" > want
same 'P.$PR' want
crlf '{$S-}' "procedure ISPR; begin inline(" "   " "   14/ 13/ 15/  0" "); end;" '{$S+}' > want
same 'I.$PR' want
for f in BALL.SPR C.SPR P.SPR; do same "$f" want.spr; done

expect_eq "$(stat -c %s MYPAL.PAL)" 768 "palette size"
expect_eq "$(od -An -tu1 -j3 -N6 MYPAL.PAL | tr -s ' ')" " 12 0 0 25 0 0" "cube entries 1 and 2"
same AGAIN.PAL MYPAL.PAL
expect_eq "$(ls -A | grep -c '^\.')" 0 "no temporary files left"
echo "files round trip: ok"
