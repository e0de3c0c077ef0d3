#!/usr/bin/env bash
# Name look-ups at scale, side by side in one run on each file system given:
#  - datinc '*.BIN' of 10 000 inputs writing a new output among them, beside the same run
#    writing it into another directory;
#  - 1 000 `zorva --to-png` conversions, each to a new PNG, into a directory of 10 000
#    entries, beside as many into an empty directory.
# Each round runs both sides of each pair in a new random order; the ratio of a round is its
# two times divided. Prints per pair the median and range of the ratio over the rounds.
#   bench/names_bench.sh BUILD [ROUNDS] [DIRECTORY...]   (default: /tmp and /dev/shm)
set -euo pipefail
build=$(realpath "${1:?usage: bench/names_bench.sh BUILD [ROUNDS] [DIRECTORY...]}")
rounds=${2:-3}
shift $(($# < 2 ? $# : 2))
places=("$@")
((${#places[@]})) || places=(/tmp /dev/shm)
datinc="$build/apps/datinc/datinc"
zorva="$build/apps/zorva/zorva"
[ -x "$datinc" ] && [ -x "$zorva" ] || { echo "build datinc and zorva in $build first" >&2; exit 1; }

now() { date +%s%N; }
# Microseconds the command takes.
timed() {
  local start
  start=$(now)
  "$@" >/dev/null
  echo $((($(now) - start) / 1000))
}
conversions() {  # DIRECTORY: 1 000 new PNGs in it, removed afterwards
  local i
  for ((i = 0; i < 1000; i++)); do "$zorva" --to-png in.spr "$1/out$i.png"; done
  rm -f "$1"/out*.png
}
datinc_run() {  # OUTPUT, from within the inputs' directory
  (cd in && "$datinc" '*.BIN' "$1" && rm -f "$1")
}
summary() {  # LABEL RATIO...
  local label=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v l="$label" '{ r[NR] = $1 } END {
    m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
    printf "  %-58s %5.2f  (%.2f .. %.2f)\n", l, m, r[1], r[NR] }'
}

for place in "${places[@]}"; do
  work=$(mktemp -d "$place/names-bench.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  mkdir in elsewhere big empty
  for ((i = 0; i < 10000; i++)); do printf 'x%05d' "$i" >"in/f$i.bin"; : >"big/e$i.spr"; done
  { printf '\x40\x40'; head -c 4096 /dev/urandom; } >in.spr
  echo "$(stat -f -c %T "$work") ($place), $rounds rounds: ratio, median (range); times in ms"
  among=() big_ratio=() line=()
  for ((r = 0; r < rounds; r++)); do
    if ((RANDOM % 2)); then
      t_among=$(timed datinc_run ALL.INC); t_else=$(timed datinc_run ../elsewhere/ALL.INC)
    else
      t_else=$(timed datinc_run ../elsewhere/ALL.INC); t_among=$(timed datinc_run ALL.INC)
    fi
    if ((RANDOM % 2)); then
      t_big=$(timed conversions big); t_empty=$(timed conversions empty)
    else
      t_empty=$(timed conversions empty); t_big=$(timed conversions big)
    fi
    among+=("$(awk -v a="$t_among" -v b="$t_else" 'BEGIN { print a / b }')")
    big_ratio+=("$(awk -v a="$t_big" -v b="$t_empty" 'BEGIN { print a / b }')")
    printf '  round %d: datinc among %d, elsewhere %d; 1000 conversions into 10 000 %d, empty %d\n' \
      $((r + 1)) $((t_among / 1000)) $((t_else / 1000)) $((t_big / 1000)) $((t_empty / 1000))
  done
  summary "datinc, output among 10 000 inputs ÷ elsewhere (goal <= 1.5)" "${among[@]}"
  summary "1000 conversions, into 10 000 entries ÷ empty (goal <= 1.5)" "${big_ratio[@]}"
  cd /
  rm -rf "$work"
  trap - EXIT
done
