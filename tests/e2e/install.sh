#!/usr/bin/env bash
# cmake --install into a fresh prefix puts exactly the programs, their manual pages, README.TXT,
# the desktop entry and the icon in place; the pages render without a warning, the desktop
# entry is valid, and the icon is the picture drawn with zorva.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
program datinc "$1"
build=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in man desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"
done
# The icon and the compressed pages are made from the sources; bring them up to date, so the
# test never installs old ones.
cmake --build "$build" --target zorva_icon zorva_manuals >/dev/null || fail "cannot build them"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
expected="bin/datinc
bin/zorva
share/applications/zorva.desktop
share/doc/zorva/README.TXT
share/icons/hicolor/32x32/apps/zorva.png
share/man/man1/datinc.1.gz
share/man/man1/zorva.1.gz"
expect_eq "$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)" "$expected" "installed files"

version=$("$prefix/bin/zorva" --version) || fail "the installed zorva does not run"
expect_eq "$("$prefix/bin/datinc" --version)" "datinc ${version#zorva }" "datinc's version"

for page in zorva datinc; do
  file=$prefix/share/man/man1/$page.1.gz
  MANWIDTH=80 man --warnings -l "$file" >"$work/$page.txt" 2>"$work/$page.err"
  [ -s "$work/$page.err" ] && fail "man $page warns: $(cat "$work/$page.err")"
  head -1 "$work/$page.txt" | grep -q "^${page^^}(1)" || fail "the $page page has no heading"
  tail -1 "$work/$page.txt" | grep -q "^$version " || fail "the $page page is not of $version"
done
grep -q -- "--to-png" "$work/zorva.txt" || fail "zorva.1 does not tell of the PNG conversion"
grep -q "quote" "$work/datinc.txt" || fail "datinc.1 does not tell to quote wildcards"

cmp -s "$prefix/share/doc/zorva/README.TXT" "$root/docs/README.TXT" || fail "README.TXT differs"

desktop=$prefix/share/applications/zorva.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "invalid desktop entry: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
grep -qx "Exec=zorva %f" "$desktop" || fail "the desktop entry does not start zorva"
grep -qx "Icon=zorva" "$desktop" || fail "the desktop entry does not name the icon"

# The icon is the picture and palette of data/icon, with colour 0 transparent.
icon=$prefix/share/icons/hicolor/32x32/apps/zorva.png
cd "$work"
"$zorva" --from-png "$icon" icon.spr --write-palette icon.pal || fail "cannot read the icon"
cmp -s icon.spr "$root/data/icon/ZORVAICO.SPR" || fail "the icon is not ZORVAICO.SPR"
cmp -s icon.pal "$root/data/icon/ZORVAICO.PAL" || fail "the icon's colours are not ZORVAICO.PAL"
expect_eq "$(convert "$icon" -format '%[fx:int(255*p{0,0}.a)]' info:)" 0 "the icon's corner alpha"
echo "install: ok"
