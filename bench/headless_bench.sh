#!/usr/bin/env bash
# Exec to exit of a headless run: `zorva --to-png PICTURE OUT --palette PALETTE` of a 161x161
# picture beside bench/tools/png_floor, which writes and fsyncs the same PNG linking libpng
# and nothing else. Each round runs both in a new random order; the ratio of a round is
# zorva's time over the floor's. Prints the median and range of the ratio and of both times.
#
#   bench/headless_bench.sh BUILD [ROUNDS] [DIRECTORY]   (default: 200 rounds, in /tmp)
set -euo pipefail
build=$(realpath "${1:?usage: bench/headless_bench.sh BUILD [ROUNDS] [DIRECTORY]}")
rounds=${2:-200}
place=${3:-/tmp}
cmake --build "$build" --target zorva png_floor >/dev/null
zorva=$build/apps/zorva/zorva
floor=$build/bench/png_floor

work=$(mktemp -d "$place/headless-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
{ printf '\xa1\xa1'; head -c $((161 * 161)) /dev/urandom; } >in.spr
head -c 768 /dev/urandom | tr '\100-\377' '\000-\077\000-\077\000-\077' >colours.pal
"$zorva" --to-png in.spr zorva.png --palette colours.pal
"$floor" in.spr colours.pal floor.png
cmp -s zorva.png floor.png || { echo "the floor's PNG is not zorva's" >&2; exit 1; }

# Microseconds from the fork to the exit, as the shell sees them.
timed() {
  local start=$EPOCHREALTIME end
  "$@"
  end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}
run_zorva() { timed "$zorva" --to-png in.spr zorva.png --palette colours.pal; }
run_floor() { timed "$floor" in.spr colours.pal floor.png; }

: >times.txt
for ((r = 0; r <= rounds; r++)); do
  if ((RANDOM % 2)); then
    z=$(run_zorva); f=$(run_floor)
  else
    f=$(run_floor); z=$(run_zorva)
  fi
  ((r == 0)) || echo "$z $f" >>times.txt  # the first round only warms the caches
done

median_range() {  # the sorted numbers on standard input: "median (lowest .. highest)"
  awk '{ a[NR] = $1 } END {
    m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "%.2f (%.2f .. %.2f)", m, a[1], a[NR] }'
}
echo "$(stat -f -c %T .) ($place), $rounds rounds, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "  zorva ÷ floor:  $(awk '{ printf "%.4f\n", $1 / $2 }' times.txt | sort -g | median_range)"
echo "  zorva, ms:      $(awk '{ printf "%.3f\n", $1 / 1000 }' times.txt | sort -g | median_range)"
echo "  floor, ms:      $(awk '{ printf "%.3f\n", $2 / 1000 }' times.txt | sort -g | median_range)"
