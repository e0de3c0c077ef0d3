#!/usr/bin/env bash
# A run without a window loads neither SDL nor the X libraries nor the module that holds the
# window host: script mode, the PNG, sheet and palette conversions, the usage line, the help
# and the version, as the dynamic loader itself records what it loads. A run that wants a
# window opens the module beside the program (here with no display, so SDL says so); a missing
# or broken module is said in one line on standard error, with status 1.
source "$(dirname "$0")/lib.bash"
build=$(realpath -m "$1")
program zorva "$build"
cd "$work"
export XDG_STATE_HOME="$work/state"
unset DISPLAY WAYLAND_DISPLAY

printf '\x04\x03ABCDEFGHIJKL' >pic.spr
head -c 768 /dev/zero | tr '\000' '\041' >colours.pal
cp pic.spr walk01
cp pic.spr walk02
printf 'Right\nx\n' >keys.txt

# loads NAME COMMAND...: runs COMMAND (which must succeed) with the loader's record of every
# object it loads, and sets $objects to their names, one a line.
loads() {
  local name=$1
  shift
  rm -f "$work"/ld.*
  LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$@" >"$work/out" 2>"$work/err" ||
    fail "$name failed: $(cat "$work/err")"
  objects=$(cat "$work"/ld.* | sed -n 's/^ *[0-9]*:[[:space:]]*file=\([^ ]*\) .*/\1/p' | sort -u)
}

# Each run and a library its work needs, so a record that lists nothing cannot pass.
runs=(
  "script|libstdc++|-w:4 -h:3 --script keys.txt"
  "script with a screenshot|libpng|-w:4 -h:3 --script keys.txt --screenshot shot.png"
  "--to-png|libpng|--to-png pic.spr pic.png --palette colours.pal"
  "--from-png|libpng|--from-png pic.png back.spr --write-palette back.pal"
  "--to-sheet|libpng|--to-sheet sheet.png walk01"
  "--from-sheet|libpng|--from-sheet sheet.png cells01 --cell 4x3"
  "--convert-palette|libstdc++|--convert-palette colours.pal colours.gpl"
  "-?|libstdc++|-?"
  "--help|libstdc++|--help"
  "--version|libstdc++|--version"
)
for run in "${runs[@]}"; do
  IFS='|' read -r name needed arguments <<<"$run"
  # shellcheck disable=SC2086  # the arguments are words
  loads "$name" "$zorva" $arguments
  grep -q "$needed" <<<"$objects" || fail "$name: no $needed in the loader's record: $objects"
  for library in libSDL2 libX11 libxcb zorva-window; do
    ! grep -q "$library" <<<"$objects" || fail "$name loads $library: $(grep "$library" <<<"$objects")"
  done
done
cmp -s back.spr pic.spr || fail "the conversions did not run: back.spr is not pic.spr"

if ! grep -q '^ZORVA_SDL:BOOL=ON$' "$build/CMakeCache.txt"; then
  echo "headless libraries: ok (a build without the window host)"
  exit 0
fi

# Asked for a window, the program opens the module from its own directory and the module SDL;
# with no display there is no window, which SDL's host says (not the module).
status=0
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$zorva" >"$work/out" 2>"$work/err" || status=$?
expect_eq "$status" 1 "the status without a display"
grep -q "no display" "$work/err" || fail "no display, but the host does not say so: $(cat "$work/err")"
objects=$(cat "$work"/ld.* | sed -n 's/^ *[0-9]*:[[:space:]]*file=\([^ ]*\) .*/\1/p' | sort -u)
module=$(find "$(dirname "$zorva")/../lib" -name zorva-window.so -exec realpath {} +)
grep -qxF "$module" <<<"$objects" || fail "the window run does not load $module: $objects"
grep -q libSDL2 <<<"$objects" || fail "the window run does not load SDL: $objects"

# A copy of the program with no module beside it, then with broken ones: one line each, on
# standard error, status 1, and no window host said to be missing a display.
# The module's place from the program's is the one it has when installed.
place=${module#"$(realpath "$(dirname "$zorva")/..")"/}
mkdir -p copy/bin "copy/${place%/*}"
cp "$zorva" copy/bin/zorva
# A module is opened with its own symbols bound at once, so one that calls what the program
# lacks is refused at the start (never a crash once the window is up): the real module is
# linked so, as the unbound one is.
readelf -d "$module" | grep -q 'FLAGS.*BIND_NOW' || fail "$module does not bind its symbols as it opens"
unbound=$build/tests/unbound_window_module.so
[ -f "$unbound" ] || fail "no $unbound (build the unbound_window_module target)"
head -c 4096 /dev/zero >zeros
cases=(
  "missing||No such file"
  "not a library|zeros|invalid ELF header"
  "another library|$(ldd "$zorva" | awk '/libpng/ { print $3 }')|is not zorva's window host"
  "unbound|$unbound|undefined symbol: ZorvaFunctionNoProgramHas"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name content said <<<"$case"
  rm -f "copy/$place"
  [ -z "$content" ] || cp "$content" "copy/$place"
  status=0
  copy/bin/zorva >"$work/out" 2>"$work/err" || status=$?
  expect_eq "$status" 1 "the status with a $name module"
  expect_eq "$(wc -l <"$work/err")" 1 "lines on standard error with a $name module"
  grep -q "^zorva: cannot open the window host: .*$said" "$work/err" ||
    fail "a $name module: $(cat "$work/err")"
  grep -qF "$(realpath "$work")/copy/$place" "$work/err" ||
    fail "a $name module: the message does not name it: $(cat "$work/err")"
done
echo "headless libraries: ok"
