#!/usr/bin/env bash
# Exec to exit of a headless run: `zorva --to-png PICTURE OUT --palette PALETTE` of a 161x161
# picture beside bench/tools/png_floor, which writes and fsyncs the same PNG linking libpng
# and nothing else. Each round runs them in a new random order; a program's ratio in a round
# is its time over the floor's. Prints per program the median and range of the ratio and of
# its time over the rounds.
#
#   bench/headless_bench.sh BUILD [ROUNDS] [DIRECTORY] [OTHER_ZORVA]
#
# ROUNDS defaults to 200, DIRECTORY (where the files are written) to /tmp; OTHER_ZORVA, a
# second zorva program (another version, say), is measured beside the first.
set -euo pipefail
build=$(realpath "${1:?usage: bench/headless_bench.sh BUILD [ROUNDS] [DIRECTORY] [OTHER_ZORVA]}")
rounds=${2:-200}
place=${3:-/tmp}
other=${4:+$(realpath "$4")}
cmake --build "$build" --target zorva png_floor >/dev/null

names=(floor zorva)
commands=("$build/bench/png_floor in.spr colours.pal floor.png"
  "$build/apps/zorva/zorva --to-png in.spr zorva.png --palette colours.pal")
if [ -n "$other" ]; then
  names+=(other-zorva)
  commands+=("$other --to-png in.spr other.png --palette colours.pal")
fi

work=$(mktemp -d "$place/headless-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
{ printf '\xa1\xa1'; head -c $((161 * 161)) /dev/urandom; } >in.spr
head -c 768 /dev/urandom | tr '\100-\377' '\000-\077\000-\077\000-\077' >colours.pal
for command in "${commands[@]}"; do $command; done
for png in zorva.png ${other:+other.png}; do
  cmp -s "$png" floor.png || { echo "the floor's PNG is not $png" >&2; exit 1; }
done

# Microseconds from the fork to the exit, as the shell sees them.
timed() {
  local start=$EPOCHREALTIME end
  $1
  end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

: >times.txt
for ((r = 0; r <= rounds; r++)); do
  declare -A us=()
  for i in $(shuf -e "${!names[@]}"); do us[$i]=$(timed "${commands[$i]}"); done
  ((r == 0)) && continue  # the first round only warms the caches
  for i in "${!names[@]}"; do echo "${names[$i]} ${us[$i]} ${us[0]}" >>times.txt; done
done

median_range() {  # the sorted numbers on standard input: "median (lowest .. highest)"
  awk '{ a[NR] = $1 } END {
    m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "%6.2f (%.2f .. %.2f)", m, a[1], a[NR] }'
}
echo "$(stat -f -c %T .) ($place), $rounds rounds, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "program      ÷ floor in the same round    ms from exec to exit"
for name in "${names[@]}"; do
  printf '%-12s %-28s %s\n' "$name" \
    "$(awk -v n="$name" '$1 == n { printf "%.4f\n", $2 / $3 }' times.txt | sort -g | median_range)" \
    "$(awk -v n="$name" '$1 == n { printf "%.3f\n", $2 / 1000 }' times.txt | sort -g | median_range)"
done
