#!/usr/bin/env bash
# Peak resident memory of zorva (script host) after 1000 whole-picture filter steps (Alt-F5 and
# Alt-F8 in turn over the whole 160x160 picture, each a step of the undo history), beside the
# same run with one step, in rounds that take the two in a new random order each time. Prints
# each round and the median and range of both and of their ratio. Goal: under 20 MB.
#
#   bench/history_rss.sh BUILD [ROUNDS]
set -euo pipefail
build=$(realpath "${1:?usage: bench/history_rss.sh BUILD [ROUNDS]}")
rounds=${2:-5}
zorva=$build/apps/zorva/zorva
cmake --build "$build" --target zorva >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' F5 Ctrl+End Alt+F5 >"$work/one.txt"
{
  printf '%s\n' F5 Ctrl+End
  for ((i = 0; i < 500; i++)); do printf '%s\n' Alt+F5 Alt+F8; done
} >"$work/many.txt"

peak() {  # peak RSS in KB of one run of a script
  (cd "$work" && /usr/bin/time -f %M "$zorva" -w:160 -h:160 --seed 1 --script "$1" 2>&1 >/dev/null | tail -n 1)
}

ones=() manys=() ratios=()
for ((r = 1; r <= rounds; r++)); do
  if ((RANDOM % 2)); then
    one=$(peak one.txt) many=$(peak many.txt)
  else
    many=$(peak many.txt) one=$(peak one.txt)
  fi
  ones+=("$one") manys+=("$many")
  ratios+=("$(awk -v a="$many" -v b="$one" 'BEGIN { printf "%.2f", a / b }')")
  echo "round $r: one step $one KB, 1000 steps $many KB"
done
summary() {  # name values...: median (range)
  local name=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v name="$name" '{ v[NR] = $1 }
    END { printf "%-18s median %s (%s .. %s)\n", name, v[int((NR + 1) / 2)], v[1], v[NR] }'
}
summary "one step, KB" "${ones[@]}"
summary "1000 steps, KB" "${manys[@]}"
summary "1000 / one" "${ratios[@]}"
