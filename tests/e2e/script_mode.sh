#!/usr/bin/env bash
# zorva's command line and headless script mode: exit codes, messages and what gets written.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"
usage="Syntax: ZORVA [filename] [-w:width] [-h:height]"

# -? anywhere: after a misspelt option, a value missing or wrong, a conversion or --help.
for args in "-?" "/?" "pic.dat -w:40 -?" "--bogus -?" "-? --bogus" "--seed abc -?" \
  "--to-png a.spr -?" "--help -?" "--version /?" "--script missing.txt -?" "--screenshot -?" \
  "-- -?"; do
  out=$(env -u DISPLAY "$zorva" $args 2>&1); rc=$?
  expect_eq "$rc" 0 "usage exit code for '$args'"
  expect_eq "$out" "$usage" "usage text for '$args'"
done
# After "--" it is a file name like any other.
out=$("$zorva" --to-png -- -? out.png 2>&1); rc=$?
expect_eq "$rc" 1 "converting a picture named -?"
[[ "$out" == *"-?"* ]] || fail "the missing picture -? is not named: $out"

printf 'Right\n' > ok.txt
out=$("$zorva" --script missing.txt --screenshot shot.png 2>&1); rc=$?
expect_eq "$rc" 2 "missing script"
[[ "$out" == *"missing.txt"* ]] || fail "missing script message: $out"
[ ! -e shot.png ] || fail "a screenshot was written for a missing script"

printf 'Right\n\n# fine so far\nfrobnicate 3\n' > bad.txt
out=$("$zorva" --script bad.txt --screenshot shot.png 2>&1); rc=$?
expect_eq "$rc" 2 "unknown word"
[[ "$out" == *"line 4"*"frobnicate"* ]] || fail "unknown word message: $out"
[ ! -e shot.png ] || fail "a screenshot was written for a bad script"

# A script that cannot be read, or is too large to be one, stops the run before it starts.
mkdir sdir
for bad in sdir /dev/zero; do
  out=$(timeout 10 "$zorva" --script "$bad" --screenshot shot.png 2>&1); rc=$?
  expect_eq "$rc" 2 "unreadable script $bad"
  [[ "$out" == *"$bad"* ]] || fail "unreadable script message: $out"
  [ ! -e shot.png ] || fail "a screenshot was written for the script $bad"
done
rmdir sdir
[[ $(timeout 10 "$zorva" --script /dev/zero 2>&1) == *"larger than 64 MiB"* ]] || fail "no size limit"

# A bad line is quoted short, with control bytes escaped: nothing raw reaches the terminal.
printf 'Right\n\033]0;owned\007%s\n' "$(printf 'z%.0s' {1..300})" > raw.txt
out=$("$zorva" --script raw.txt 2>&1); rc=$?
expect_eq "$rc" 2 "escape sequence in a script"
[[ "$out" == *"line 2: unknown word '\x1b]0;owned\x07zzz"*"...'"* ]] || fail "quoted line: $out"
[[ "$out" != *$'\033'* && "$out" != *$'\007'* ]] || fail "raw control bytes in the message"
[ "${#out}" -lt 200 ] || fail "the whole line is echoed: ${#out} characters"
rm raw.txt

# A file name longer than Linux takes is refused, never cut to another name.
long=$(printf 'n%.0s' {1..4096})
out=$("$zorva" --script ok.txt "$long" 2>&1); rc=$?
expect_eq "$rc" 2 "a name of 4096 bytes"
expect_eq "$out" "zorva: the file name is too long: 4096 bytes, where Linux takes at most 4095" \
  "long name message"

# The screenshot path is tried for real before the script runs: a bad one costs nothing.
mkdir adir
printf 'x\nF4\n"RUN.SPR"\nEnter\n' > draw.txt
for bad in no/such/dir/shot.png adir 'shot*.png'; do
  out=$("$zorva" --script draw.txt --screenshot "$bad" 2>&1); rc=$?
  expect_eq "$rc" 2 "unwritable screenshot $bad"
  [[ "$out" == *"$bad"* ]] || fail "unwritable screenshot message: $out"
  [ -z "$(ls -A | grep -v -e ok.txt -e bad.txt -e draw.txt -e adir)" ] || fail "files left behind: $(ls -A)"
done
rmdir adir

# A name longer than the system takes is refused before the script runs, in those words.
for bad in "$(printf 'n%.0s' {1..252}).png" "$(printf 'd%.0s' {1..256})/shot.png"; do
  out=$("$zorva" --script draw.txt --screenshot "$bad" 2>&1); rc=$?
  expect_eq "$rc" 2 "screenshot name of ${#bad} bytes"
  [[ "$out" == *"file name too long"* ]] || fail "too long screenshot message: $out"
  [ -z "$(ls -A | grep -v -e ok.txt -e bad.txt -e draw.txt)" ] || fail "the script ran or left files: $(ls -A)"
done

# A long name that the file system takes is taken, temporary file and all.
long=$(printf 'n%.0s' {1..247}).png
"$zorva" --script ok.txt --screenshot "$long"; rc=$?
expect_eq "$rc" 0 "screenshot with a long name"
[ -s "$long" ] || fail "no screenshot with a long name"
[ "$(ls -A | grep -c tmp)" = 0 ] || fail "temporary files left: $(ls -A)"
rm "$long"

"$zorva" --script ok.txt --screenshot shot.png; rc=$?
expect_eq "$rc" 0 "script run"
expect_eq "$(identify -format '%w %h %[colorspace]' shot.png 2>/dev/null | head -c 20)" "320 200 sRGB" "screenshot size"
[ "$(head -c 26 shot.png | tail -c 1 | od -An -tu1 | tr -d ' ')" = 3 ] || fail "screenshot is not an indexed PNG"

# Script from standard input; Esc then Y ends the editor before the script does.
printf 'Esc\ny\nx\n' | "$zorva" --script - --screenshot quit.png; rc=$?
expect_eq "$rc" 0 "quit from a script"
[ -s quit.png ] || fail "no screenshot after quitting"

# F12 writes the screen as the window's F12 does and names the file on standard error: one at
# the start, one after drawing (the same screen as --screenshot takes at the end).
mkdir f12 && cd f12
printf 'F12\nx\nRight\nx\nF12\n' > f12.txt
err=$("$zorva" --script f12.txt --screenshot end.png 2>&1 >/dev/null); rc=$?
expect_eq "$rc" 0 "F12 in a script"
mapfile -t shots < <(sed -n 's/^zorva: screenshot //p' <<<"$err")
expect_eq "${#shots[@]}" 2 "F12 screenshots named: $err"
expect_eq "$(ls zorva-*.png | sort)" "$(printf '%s\n' "${shots[@]}" | sort)" "F12 files"
expect_eq "$(wc -l <<<"$err")" 2 "F12 lines on standard error"
[[ "${shots[0]}" =~ ^zorva-[0-9]{8}-[0-9]{6}(-2)?\.png$ ]] || fail "F12 name ${shots[0]}"
cmp -s "${shots[1]}" end.png || fail "the last F12 is not the screen at the end"
! cmp -s "${shots[0]}" end.png || fail "the first F12 shows the drawing it came before"
# Where it cannot be written (no one, root included, creates files in /proc), it says why and
# the run goes on.
err=$(cd /proc && "$zorva" --script "$work/f12/f12.txt" 2>&1); rc=$?
expect_eq "$rc" 0 "F12 in a directory that cannot be written"
[[ "$err" == *"cannot write screenshot zorva-"*".png: "* ]] || fail "unwritable F12: $err"
cd .. && rm -r f12

if grep -q SDL_Init "$zorva" 2>/dev/null; then  # built with the window host
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$zorva" 2>/dev/null); rc=$?
  expect_eq "$rc" 1 "no display"
  expect_eq "$out" "VGA graphics adapter required!" "no display message"
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$zorva" 2>&1 >/dev/null)
  [ -n "$err" ] || fail "no reason on standard error"
fi
echo "script mode: ok"
