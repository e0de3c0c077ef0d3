#!/usr/bin/env bash
# Free Pascal compiles what datinc and the editor's assembler saves write, and the bytes in the
# compiled program are the input's: random files, the editor's own picture and palette files,
# and pictures from one pixel to 161x161 in both the row order (Ctrl-F4) and the plane order
# (F4). The program takes each procedure's address and writes what follows it to a file; the
# data sits behind a prologue whose length differs by target, so that length is found once in
# the largest procedure and every procedure must hold its bytes right after it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/compiled_bytes.bash"
program datinc "$1"
program zorva "$1"
command -v fpc >/dev/null || fail "fpc is missing (scripts/install-deps installs fp-compiler)"
cd "$work"

# Each case: the procedure, the file its bytes must equal (as hex), from the include it is in.
procs=() wants=() includes=("ALL.INC")
add_case() { procs+=("$1"); wants+=("$2"); }

n=0
for size in "${picture_sizes[@]}"; do
  n=$((n + 1))
  read -r w h <<<"$size"
  random_picture "P$n.SPR" "$w" "$h"
  save_forms "P$n.SPR" "Ctrl+F4:R$n.SPR" "F4:Q$n.SPR"
  add_case "R${n}SPR" "$(hex "P$n.SPR" 2)"
  add_case "Q${n}SPR" "$(plane_order "P$n.SPR")"
  includes+=("R$n.\$PR" "Q$n.\$PR")
done
save_forms P1.SPR "Shift+F10:MINE.PAL"

mkdir in
for size in 1 255 256 1000; do head -c "$size" /dev/urandom > "in/random$size.bin"; done
# The editor's own files, as it wrote them: the largest picture and a palette.
cp "R$n.SPR" in/picture.spr
cp MINE.PAL in/palette.pal
"$datinc" 'in/*' ALL.INC > datinc.log 2>&1 || fail "datinc failed: $(cat datinc.log)"
for file in in/*; do
  name=${file#in/}
  add_case "${name/./}" "$(hex "$file")"
done

# Every procedure's code is written out with room for a prologue of up to 64 bytes.
{
  printf 'program dumps;\n{$asmmode intel}\n'
  printf '{$I %s}\n' "${includes[@]}"
  printf 'procedure dump(p: pointer; n: longint; const name: string);\nvar f: file;\n'
  printf 'begin assign(f, name); rewrite(f, 1); blockwrite(f, p^, n); close(f) end;\nbegin\n'
  for i in "${!procs[@]}"; do
    printf "  dump(@%s, %d, '%s.dump');\n" "${procs[i]}" $((${#wants[i]} / 2 + 64)) "${procs[i]}"
  done
  printf 'end.\n'
} > dumps.pas
fpc -Mtp dumps.pas > fpc.log 2>&1 || fail "fpc refuses the includes: $(grep -E 'Error|Fatal' fpc.log)"
./dumps || fail "the compiled program could not write its procedures' bytes"

prologue=$(prologue_of picturespr "$(hex picturespr.dump)" "$(hex in/picture.spr)" 64) || exit 1
echo "the prologue before each procedure's data is $prologue bytes on $(uname -m)"
for i in "${!procs[@]}"; do
  expect_bytes "${procs[i]}" "$(hex "${procs[i]}.dump")" "${wants[i]}" "$prologue"
done
echo "SKIP: the inline form (Alt-F4): Free Pascal has no Turbo Pascal inline(...) statement" \
  "and no other Pascal compiler is installed here"
echo "compiled pascal bytes: ok"
