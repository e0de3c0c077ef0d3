#!/usr/bin/env bash
# datinc's progress line on a real terminal (script gives it one): shown once a run takes more
# than a second, cleared at the end, and never anywhere but on a terminal's standard error.
# strace makes each read of the input slow, so a small input takes seconds; only the input's
# (-P): the loader's reads, and a sanitizer's at start, would add seconds for nothing.
source "$(dirname "$0")/lib.bash"
build=$(realpath -m "$1")
program datinc "$build"
for tool in script strace; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bsdutils strace)"
done
cd "$work"
head -c 1500000 /dev/urandom >big.bin  # six reads of 256 KiB
"$datinc" big.bin reference.inc || fail "datinc failed off a terminal"
# (LeakSanitizer, in a sanitizer build, cannot work under a tracer.)
slow=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  strace -f -o /dev/null -P "$work/big.bin" -e trace=read -e inject=read:delay_enter=300000 "$datinc")
# A terminal is given to datinc alone; what it showed goes to FILE, without the lines script
# puts around it and the line end script adds after it.
on_terminal() {  # on_terminal FILE command...
  local out=$1 rc=0; shift
  script -qfec "$(printf '%q ' "$@")" "$out.typescript" >/dev/null </dev/null || rc=$?
  sed -e '/^Script started on /d' -e '/^Script done on /d' "$out.typescript" | tr -d '\n' >"$out"
  return "$rc"
}

on_terminal shown.txt "${slow[@]}" big.bin slow.inc || fail "the slow run failed"
cmp -s slow.inc reference.inc || fail "the output differs with a terminal"
shown=$(cat shown.txt)
[[ "$shown" == *" of 1.4 MiB ("*"%)  big.bin"* ]] ||
  fail "no progress line on the terminal: $(od -c shown.txt | head)"
# The end: a carriage return, blanks over the line, a carriage return, and nothing after.
[[ "$shown" =~ $'\r'\ +$'\r'$ ]] || fail "the line is not cleared at the end: $(od -c shown.txt | tail -n 5)"

on_terminal quick.txt "$datinc" big.bin quick.inc || fail "the quick run failed"
[ ! -s quick.txt ] || fail "a quick run showed: $(od -c quick.txt | head)"

# Off a terminal, standard error stays empty however long the run takes, and a failed run's
# message on standard output is the same as ever.
"${slow[@]}" big.bin piped.inc >out.txt 2>err.txt || fail "the slow run off a terminal failed"
[ ! -s err.txt ] || fail "standard error off a terminal: $(cat err.txt)"
[ ! -s out.txt ] || fail "standard output of a good run: $(cat out.txt)"
on_terminal missing.txt "${slow[@]}" big.bin no/such/dir.inc && fail "a run into a missing directory succeeded"
expect_eq "$(tr -d '\r' <missing.txt)" "Runtime error 3: path not found (no/such/dir.inc)" "the message of a failed run"
echo "datinc progress: ok"
