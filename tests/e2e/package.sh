#!/usr/bin/env bash
# cpack -G DEB makes a Debian package of what cmake --install puts in place, under /usr, with
# the libraries' packages as dependencies, a maintainer, a section and a description; the
# programs in it run.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
program datinc "$1"
build=$(realpath "$1")
for tool in dpkg-deb dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"
done
cmake --build "$build" --target zorva_icon zorva_manuals >/dev/null || fail "cannot build them"

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -20 "$work/cpack.log")"
version=$("$zorva" --version)
version=${version#zorva }
deb=$work/out/zorva_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $deb: $(ls "$work/out")"

field() { dpkg-deb --field "$deb" "$1"; }
expect_eq "$(field Package)" zorva "Package"
expect_eq "$(field Version)" "$version" "Version"
expect_eq "$(field Section)" graphics "Section"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
field Description | head -1 | grep -q "sprite editor" || fail "Description: $(field Description)"
depends=$(field Depends)
names=$(sed -e 's/ ([^)]*)//g' -e 's/, /\n/g' <<<"$depends")
# SDL and X11 are the window host module's, found in it as in the programs.
for library in libsdl2-2.0-0 libx11-6 libpng16-16 libc6 libstdc++6; do
  grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done

module=$(cd "$build/apps" && find lib -name zorva-window.so)
[ -n "$module" ] || fail "no window host module in $build/apps/lib"
expected="./usr/bin/datinc
./usr/bin/zorva
./usr/$module
./usr/share/applications/zorva.desktop
./usr/share/doc/zorva/README.TXT
./usr/share/doc/zorva/changelog.gz
./usr/share/doc/zorva/copyright
./usr/share/icons/hicolor/128x128/apps/zorva.png
./usr/share/icons/hicolor/16x16/apps/zorva.png
./usr/share/icons/hicolor/24x24/apps/zorva.png
./usr/share/icons/hicolor/256x256/apps/zorva.png
./usr/share/icons/hicolor/32x32/apps/zorva.png
./usr/share/icons/hicolor/48x48/apps/zorva.png
./usr/share/icons/hicolor/64x64/apps/zorva.png
./usr/share/lintian/overrides/zorva
./usr/share/man/man1/datinc.1.gz
./usr/share/man/man1/zorva.1.gz
./usr/share/metainfo/io.github.zorva_editor.zorva.metainfo.xml"
expect_eq "$(dpkg-deb --contents "$deb" | grep -v '/$' | awk '{print $6}' | sort)" "$expected" \
  "the package's files"

# The copyright file is machine-readable and names the licence; the changelog's version is
# the package's.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zorva/copyright)
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$copyright" ||
  fail "the copyright file is not machine-readable"
grep -q '^License: Expat' <<<"$copyright" || fail "the copyright file names no MIT (Expat) licence"
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zorva/changelog.gz | gzip -dc)
expect_eq "$(head -1 <<<"$changelog" | sed -E 's/^zorva \(([^)]*)\).*/\1/')" "$version" \
  "the changelog's version"

# lintian has nothing to say but what the override file explains. A tree built without the
# distribution's hardening flags (ZORVA_HARDENING) leaves their tags out of the question.
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps)"
# The override of .comment is for GCC's programs: clang's have no such section, and lintian
# then notes the override as unused.
said=$(lintian --display-info --pedantic "$deb" 2>&1 | grep -v -e '^running with root privileges' \
  -e 'unused-override binary-has-unneeded-section .comment' -e '^N: 0 hints overridden; [0-9]* unused overrides$')
if ! grep -q '^ZORVA_HARDENING:BOOL=ON$' "$build/CMakeCache.txt"; then
  echo "package: built without ZORVA_HARDENING, hardening tags not checked"
  said=$(grep -v ': hardening-no-' <<<"$said")
fi
expect_eq "$said" "" "what lintian says of the package"

dpkg-deb -x "$deb" "$work/root"
expect_eq "$("$work/root/usr/bin/zorva" --version)" "zorva $version" "the packaged zorva"
echo "x" | "$work/root/usr/bin/zorva" -w:2 -h:2 --script - || fail "the packaged zorva fails"
expect_eq "$("$work/root/usr/bin/datinc" --version)" "datinc $version" "the packaged datinc"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_STATE_HOME="$work/state" "$work/root/usr/bin/zorva" \
  >/dev/null 2>"$work/window.err" && fail "the packaged zorva opens a window with no display"
grep -q "no display" "$work/window.err" ||
  fail "the packaged zorva does not open its window host: $(cat "$work/window.err")"
echo "package: ok"
