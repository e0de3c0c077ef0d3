#!/usr/bin/env bash
# Other programs' palettes with the real zorva: --convert-palette through every format and back
# unchanged, files made by hand from the formats' descriptions read by --convert-palette, by the
# palette load key in script mode and by --palette of --to-png, and every bad file a message,
# exit code 1 and nothing written.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"

help=$("$zorva" --help)
for option in --convert-palette --format; do
  grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done

# A palette of 6-bit values, as the editor writes it.
head -c 768 /dev/urandom | od -An -v -tu1 | tr -s ' ' '\n' | grep . |
  while read -r v; do printf "\\$(printf %o $((v % 64)))"; done > A.PAL
expect_eq "$(stat -c %s A.PAL)" 768 "palette size"

# Through every format and back: not one byte changes.
"$zorva" --convert-palette A.PAL a.gpl || fail "raw to GIMP failed"
"$zorva" --convert-palette a.gpl a.act || fail "GIMP to Adobe failed"
"$zorva" --convert-palette a.act a.hex || fail "Adobe to hex failed"
"$zorva" --convert-palette a.hex jasc.pal --format=jasc || fail "hex to JASC failed"
"$zorva" --convert-palette jasc.pal B.PAL || fail "JASC to raw failed"
cmp -s A.PAL B.PAL || fail "the palette came back changed"
expect_eq "$(head -n 1 a.gpl)" "GIMP Palette" "the GIMP file's first line"
expect_eq "$(stat -c %s a.act)" 768 "the Adobe table's size"
expect_eq "$(grep -c -E '^[0-9a-f]{6}$' a.hex)" 256 "the hex list's colour lines"
expect_eq "$(head -n 2 jasc.pal | od -An -c | tr -d ' \n')" 'JASC-PAL\r\n0100\r\n' "JASC's lines"

# Hand-made files, one of each kind: the same two colours, then black in the raw file.
printf 'GIMP Palette\nName: Two\nColumns: 2\n#\n# by hand\n255   0 128\tPink\n  0  64 255\tBlue\n' \
  > two.gpl
printf 'JASC-PAL\r\n0100\r\n2\r\n255 0 128\r\n0 64 255\r\n' > two.pal
printf '#FF0080\n#0040ff\n' > two.hex
{ printf '\xff\x00\x80\x00\x40\xff'; head -c 762 /dev/zero; printf '\x00\x02\xff\xff'; } > two.act
for f in two.gpl two.pal two.hex two.act; do
  "$zorva" --convert-palette "$f" "out-$f.hex" || fail "$f was not read"
  expect_eq "$(cat "out-$f.hex")" $'ff0082\n0041ff' "the colours of $f (narrowed to 6 bits)"
done
"$zorva" --convert-palette two.gpl TWO.RAW || fail "GIMP to raw failed"
expect_eq "$(od -An -v -tu1 -N 9 TWO.RAW | tr -s ' ')" " 63 0 32 0 16 63 0 0 0" "the raw colours"

# The palette load key with a GIMP file, in script mode: colours 0 and 1 change, the other 254
# stay those of the built-in cube; the save key writes them as the raw file.
cat > session.txt <<'KEYS'
Shift+F9
"two.gpl"
Enter
Shift+F10
KEYS
for ((i = 0; i < 7; i++)); do echo Backspace; done >> session.txt
printf '%s\n' '"OUT.PAL"' Enter >> session.txt
"$zorva" --script session.txt; expect_eq $? 0 "exit code of the script"
pal=()
for ((i = 0; i < 256; i++)); do
  if ((i < 216)); then
    pal+=($((i % 6 * 25 / 2)) $((i / 6 % 6 * 25 / 2)) $((i / 36 * 25 / 2)))
  else
    pal+=(0 0 0)
  fi
done
pal=(63 0 32 0 16 63 "${pal[@]:6}")
printf "$(printf '\\x%02x' "${pal[@]}")" > want.pal
cmp -s OUT.PAL want.pal || {
  cmp -l OUT.PAL want.pal | head -10 >&2
  fail "OUT.PAL differs from the cube with the GIMP file's two colours"
}

# --palette of --to-png with a GIMP file: the PNG shows its colours, and --write-palette of
# the way back writes them as a hex list.
printf '\x02\x01\x00\x01' > two.spr
"$zorva" --to-png two.spr two.png --palette two.gpl || fail "--to-png --palette two.gpl failed"
"$zorva" --from-png two.png back.spr --write-palette back.hex || fail "--from-png failed"
cmp -s two.spr back.spr || fail "the picture came back changed"
expect_eq "$(head -n 3 back.hex)" $'ff0082\n0041ff\n000000' "the PNG's palette"

# Bad files: a message naming the file, exit code 1, nothing written.
printf 'GIMP Palette\n255 0\n' > bad.gpl
printf 'JASC-PAL\r\n0100\r\n3\r\n1 2 3\r\n' > bad.pal
head -c 700 /dev/zero > bad.act
printf 'ff0000\nblue\n' > bad.hex
for bad in bad.gpl bad.pal bad.act bad.hex missing.gpl; do
  before=$(ls -A | sort)
  msg=$("$zorva" --convert-palette "$bad" out.hex 2>&1); rc=$?
  expect_eq "$rc" 1 "exit code for $bad"
  grep -q "$bad" <<<"$msg" || fail "the message for $bad does not name it: $msg"
  msg=$("$zorva" --to-png two.spr out.png --palette "$bad" 2>&1); rc=$?
  expect_eq "$rc" 1 "exit code of --to-png for $bad"
  grep -q "$bad" <<<"$msg" || fail "the --to-png message for $bad does not name it: $msg"
  expect_eq "$(ls -A | sort)" "$before" "files after the refused $bad"
done
"$zorva" --convert-palette a.hex A.HEX 2>/dev/null; expect_eq $? 1 "exit code over the input"

# Wrong use is exit code 2.
for args in "--convert-palette a.gpl" "--convert-palette a.gpl x.pal --format=bmp" \
  "--format=jasc" "--to-png two.spr x.png --format=hex" "--convert-palette --to-png a b" \
  "--convert-palette a.gpl x.gpl --palette two.gpl"; do
  # shellcheck disable=SC2086
  "$zorva" $args 2>/dev/null; expect_eq $? 2 "exit code of zorva $args"
done
echo "palette formats: ok"
