#!/usr/bin/env bash
# cmake --install into a fresh prefix puts exactly the programs, the window host's module, their
# manual pages, README.TXT, the desktop entry, its AppStream metadata and the icons in place;
# the pages render without a warning, the desktop entry and the metadata are valid, and the
# icons are the pictures drawn with zorva, the large ones scaled up in whole pixels.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
program datinc "$1"
build=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in man desktop-file-validate appstreamcli identify convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"
done
# The icon and the compressed pages are made from the sources; bring them up to date, so the
# test never installs old ones.
cmake --build "$build" --target zorva_icon zorva_manuals >/dev/null || fail "cannot build them"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
# The window host's module, where the build tree has it beside the program.
module=$(cd "$build/apps" && find lib -name zorva-window.so)
[ -n "$module" ] || fail "no window host module in $build/apps/lib"
expected="bin/datinc
bin/zorva
$module
share/applications/zorva.desktop
share/doc/zorva/README.TXT
share/doc/zorva/changelog.gz
share/doc/zorva/copyright
share/icons/hicolor/128x128/apps/zorva.png
share/icons/hicolor/16x16/apps/zorva.png
share/icons/hicolor/24x24/apps/zorva.png
share/icons/hicolor/256x256/apps/zorva.png
share/icons/hicolor/32x32/apps/zorva.png
share/icons/hicolor/48x48/apps/zorva.png
share/icons/hicolor/64x64/apps/zorva.png
share/lintian/overrides/zorva
share/man/man1/datinc.1.gz
share/man/man1/zorva.1.gz
share/metainfo/io.github.zorva_editor.zorva.metainfo.xml"
expect_eq "$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)" "$expected" "installed files"

version=$("$prefix/bin/zorva" --version) || fail "the installed zorva does not run"
expect_eq "$("$prefix/bin/datinc" --version)" "datinc ${version#zorva }" "datinc's version"
# The installed program opens the window host installed beside it: with no display, it is the
# host that says there is none.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_STATE_HOME="$work/state" "$prefix/bin/zorva" \
  >/dev/null 2>"$work/window.err" && fail "the installed zorva opens a window with no display"
grep -q "no display" "$work/window.err" ||
  fail "the installed zorva does not open its window host: $(cat "$work/window.err")"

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
# PNG is the one type zorva opens that has a signature; its own picture files have none.
grep -qx "MimeType=image/png;" "$desktop" || fail "the desktop entry does not declare PNG"

metainfo=$prefix/share/metainfo/io.github.zorva_editor.zorva.metainfo.xml
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "invalid metadata: $out"
grep -q "<launchable type=\"desktop-id\">zorva.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not name the desktop entry"
grep -q "<release version=\"${version#zorva }\"" "$metainfo" ||
  fail "the metadata's newest release is not $version"

# The drawn icons are the pictures of data/icon with their palette, colour 0 transparent; the
# scripts beside them draw them again byte for byte.
cd "$work"
icons=$prefix/share/icons/hicolor
for pair in 16:ZORVA16 24:ZORVA24 32:ZORVAICO 48:ZORVA48; do
  size=${pair%%:*} picture=${pair#*:}
  icon=$icons/${size}x$size/apps/zorva.png
  expect_eq "$(identify -format %wx%h "$icon")" "${size}x$size" "the $size icon's size"
  "$zorva" --from-png "$icon" icon.spr --write-palette icon.pal || fail "cannot read the $size icon"
  cmp -s icon.spr "$root/data/icon/$picture.SPR" || fail "the $size icon is not $picture.SPR"
  cmp -s icon.pal "$root/data/icon/ZORVAICO.PAL" || fail "the $size icon's colours are not ZORVAICO.PAL"
  expect_eq "$(convert "$icon" -format '%[fx:int(255*p{0,0}.a)]' info:)" 0 "the $size icon's corner alpha"
  script=draw-icon-$size.txt
  [ "$size" = 32 ] && script=draw-icon.txt
  mkdir "redraw$size"
  (cd "redraw$size" && "$zorva" -w:"$size" -h:"$size" --script "$root/data/icon/$script") ||
    fail "$script fails"
  cmp -s "redraw$size/$picture.SPR" "$root/data/icon/$picture.SPR" ||
    fail "$script does not draw $picture.SPR"
done
cmp -s redraw32/ZORVAICO.PAL "$root/data/icon/ZORVAICO.PAL" || fail "draw-icon.txt does not make ZORVAICO.PAL"

# The large icons are the 32x32 one with each pixel a square, colours and transparency alike:
# nothing blurred between two pixels.
for size in 64 128 256; do
  icon=$icons/${size}x$size/apps/zorva.png
  expect_eq "$(identify -format %wx%h "$icon")" "${size}x$size" "the $size icon's size"
  convert "$icons/32x32/apps/zorva.png" -sample "${size}x$size" sampled.png
  expect_eq "$(compare -metric AE "$icon" sampled.png null: 2>&1)" 0 \
    "pixels of the $size icon that are not the 32x32 one's"
  expect_eq "$(convert "$icon" -format '%[fx:int(255*p{0,0}.a)]' info:)" 0 "the $size icon's corner alpha"
done
echo "install: ok"
