#!/usr/bin/env bash
# datinc against `xxd -i` and against dd writing the same number of bytes from memory, all on
# the same 50 MB of random bytes and the same file system, in one run.
# Usage: bench/datinc_bench.sh [BUILD_DIR] [RUNS]   (the work files go to $TMPDIR or /tmp)
set -euo pipefail
build=${1:-build}
runs=${2:-5}
datinc="$build/apps/datinc/datinc"
[ -x "$datinc" ] || { echo "no datinc at $datinc (build it first)" >&2; exit 1; }
command -v xxd >/dev/null || { echo "xxd is missing" >&2; exit 1; }
datinc=$(cd "$(dirname "$datinc")" && pwd)/datinc

work=$(mktemp -d "${TMPDIR:-/tmp}/datinc-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
head -c 50M /dev/urandom >input.bin

# The best of $runs wall-clock times of a command, in seconds. Each run starts with no output
# file and with the disk quiet, so no run pays for the one before it.
best() {
  local out=$1 best_time= t start end
  shift
  for ((i = 0; i < runs; i++)); do
    rm -f "$out"
    sync
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    t=$(((end - start) / 1000))
    if [ -z "$best_time" ] || [ "$t" -lt "$best_time" ]; then best_time=$t; fi
  done
  echo "$best_time"
}

t_datinc=$(best out.inc "$datinc" input.bin out.inc)
bytes=$(stat -c %s out.inc)
t_dd=$(best dd.out dd if=/dev/zero of=dd.out bs=1M count="$bytes" iflag=count_bytes status=none)
t_ddsync=$(best dd.out dd if=/dev/zero of=dd.out bs=1M count="$bytes" iflag=count_bytes \
  conv=fsync status=none)
t_xxd=$(best xxd.out sh -c 'xxd -i input.bin >xxd.out')
rm -f out.inc dd.out xxd.out

row() { awk -v n="$1" -v t="$2" -v d="$t_datinc" \
  'BEGIN { printf "%-34s %9.3f s %9.2f\n", n, t / 1e6, t / d }'; }
echo "input: 50 MiB of random bytes; output: $bytes bytes; best of $runs runs"
printf "%-34s %11s %9s\n" "command" "time" "/ datinc"
row "datinc input.bin out.inc" "$t_datinc"
row "dd (same bytes from /dev/zero)" "$t_dd"
row "dd conv=fsync (synced, as datinc)" "$t_ddsync"
row "xxd -i input.bin" "$t_xxd"
awk -v d="$t_datinc" -v dd="$t_dd" -v ds="$t_ddsync" -v x="$t_xxd" 'BEGIN {
  printf "datinc / dd: %.2f (goal: at most 2)   datinc / dd conv=fsync: %.2f   xxd -i / datinc: %.1f\n",
    d / dd, d / ds, x / d }'
