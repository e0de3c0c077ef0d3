#!/usr/bin/env bash
# The compilers are the real readers of the names: Free Pascal (in its Turbo Pascal mode) takes
# an include datinc wrote from awkwardly named files and the editor's exports, and refers to
# every procedure in them; gcc takes the editor's C export of a name C keeps for itself.
source "$(dirname "$0")/lib.bash"
program datinc "$1"
program zorva "$1"
command -v fpc >/dev/null || fail "fpc is missing (scripts/install-deps installs fp-compiler)"
command -v cc >/dev/null || fail "cc is missing"
cd "$work"

# A program that includes FILE and takes the address of each procedure in it, so that a name
# the compiler declares but cannot refer to fails too.
compile_pascal() {
  local include=$1 names
  names=$(sed -n 's/^procedure \([^;]*\); assembler;\r$/\1/p' "$include")
  [ -n "$names" ] || fail "no procedure in $include"
  {
    printf 'program names;\n{$asmmode intel}\n{$I %s}\nbegin\n' "$include"
    while IFS= read -r name; do printf '  if @%s = nil then halt(1);\n' "$name"; done <<<"$names"
    printf 'end.\n'
  } > names.pas
  fpc -Mtp names.pas > fpc.log 2>&1 || fail "fpc refuses $include: $(grep -E 'Error|Fatal' fpc.log)"
  ./names || fail "a procedure of $include has no address"
  rm -f names names.o names.pas
}

mkdir in
cd in
# Reserved words, the unit every program uses, names equal but for case, a leading digit,
# punctuation, a line feed, characters outside ASCII, a name longer than FPC refers to.
for name in begin END.x End system Ball.spr BALL.SPR ball.spr 1st.bin 'evil;begin end;.bin' \
  'a-b.c' 'a b.c' 'ab.c' $'line\nfeed' 'bäll.bin' 'Ünïcode' __file__ \
  "$(printf 'n%.0s' {1..150}).bin" "$(printf 'n%.0s' {1..150})X.bin"; do
  printf 'x' > "$name"
done
files=(*)
cd ..
"$datinc" 'in/*' ALL.INC || fail "datinc failed"
expect_eq "$(grep -c '^procedure ' ALL.INC)" "${#files[@]}" "one procedure per file"
compile_pascal ALL.INC

# The editor's Pascal forms (Ctrl-F4 in row order, F4 in planes) and its C form (Shift-F4).
export_as() {
  printf '%s\n' "$1" "\"$2\"" Enter > save.txt
  "$zorva" -w:3 -h:2 --script save.txt || fail "zorva could not save $2"
}
export_as Ctrl+F4 ball-1.spr
compile_pascal 'BALL-1.$PR'
export_as F4 end
compile_pascal 'END.$'
export_as Shift+F4 __file__
printf '#include "__FILE__.$"\nint main(void) { return 0; }\n' > names.c
cc -std=c11 -Wall -Werror -c names.c -o names.o 2> cc.log || fail "cc refuses __FILE__.\$: $(cat cc.log)"
echo "compiled names: ok"
