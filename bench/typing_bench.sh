#!/usr/bin/env bash
# The CPU zorva's window uses while it is typed to: keys come from another process through the
# X server's input path (bench/tools/key_pacer, XTest), as a keyboard's do, and only zorva's
# own CPU is counted (all its threads, from /proc/PID/task/*/schedstat). Per round, each
# program in a new random order: started in an empty directory under one Xvfb, left 1 s for
# its first frame, then 5 s idle and 10 s of 100 keys a second (cursor right and left in
# turn). Prints each round and, per program, the median and range over the rounds of its CPU
# and of its CPU divided by the first zorva's in the same round.
#
#   bench/typing_bench.sh BUILD [ROUNDS] [OTHER_ZORVA...]
set -euo pipefail
build=$(realpath "${1:?usage: bench/typing_bench.sh BUILD [ROUNDS] [OTHER_ZORVA...]}")
rounds=${2:-5}
programs=("$build/apps/zorva/zorva")
for o in "${@:3}"; do programs+=("$(realpath "$o")"); done
cmake --build "$build" --target zorva key_pacer >/dev/null

source "$(dirname "$0")/xvfb_session.sh"

# Nanoseconds on a CPU, summed over the process's threads (/proc's ticks are 10 ms: too coarse).
ticks() { cat /proc/"$1"/task/*/schedstat | awk '{ t += $1 } END { printf "%d", t }'; }
percent() { awk -v t="$1" -v s="$2" 'BEGIN { printf "%.3f", t / 1e9 / s * 100 }'; }
now() { date +%s.%N; }

measure() {  # measure PROGRAM: prints "idle% typing% keys/s"
  local dir="$work/run" pid t0 t1 s0 s1 paced
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && ZORVA_READY_FILE="$dir/ready" exec "$1" >/dev/null 2>&1) &
  pid=$!
  for ((i = 0; i < 100; i++)); do [ -s "$dir/ready" ] && break; sleep 0.05; done
  [ -s "$dir/ready" ] || { echo "no window from $1" >&2; exit 1; }
  # No window manager: the keyboard goes where the pointer is.
  xdotool mousemove --sync 480 360 >/dev/null
  sleep 1
  t0=$(ticks "$pid") s0=$(now)
  sleep 5
  t1=$(ticks "$pid") s1=$(now)
  local idle; idle=$(percent $((t1 - t0)) "$(awk -v a="$s0" -v b="$s1" 'BEGIN { print b - a }')")
  t0=$(ticks "$pid") s0=$(now)
  paced=$("$build/bench/key_pacer" 100 1000 Right Left)
  t1=$(ticks "$pid") s1=$(now)
  local typing; typing=$(percent $((t1 - t0)) "$(awk -v a="$s0" -v b="$s1" 'BEGIN { print b - a }')")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  echo "$idle $typing ${paced##*rate=}"
}

printf 'round'
for ((p = 0; p < ${#programs[@]}; p++)); do printf '   program-%d idle/typing/keys' "$((p + 1))"; done
printf '\n'
for ((r = 1; r <= rounds; r++)); do
  declare -A got=()
  for p in $(shuf -e "${!programs[@]}"); do got[$p]=$(measure "${programs[$p]}"); done
  printf '%5d' "$r"
  first=${got[0]}
  for ((p = 0; p < ${#programs[@]}; p++)); do
    printf '   %24s' "${got[$p]}"
    read -r idle typing keys <<<"${got[$p]}"
    echo "$p $idle $typing $keys ${first#* }" >>"$work/all.txt"
  done
  printf '\n'
done

echo
echo "CPU of one core, idle and at 100 keys/s; ÷ program-1's typing CPU of the same round"
echo "(median, range over $rounds rounds):"
median() { awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
for ((p = 0; p < ${#programs[@]}; p++)); do
  idle=$(awk -v p="$p" '$1 == p { print $2 }' "$work/all.txt" | sort -g)
  typing=$(awk -v p="$p" '$1 == p { print $3 }' "$work/all.txt" | sort -g)
  ratio=$(awk -v p="$p" '$1 == p { printf "%.3f\n", $3 / $5 }' "$work/all.txt" | sort -g)
  printf 'program-%d %s\n  idle %s %% (%s .. %s)   typing %s %% (%s .. %s)   ÷ program-1 %s (%s .. %s)\n' \
    "$((p + 1))" "${programs[$p]}" \
    "$(median <<<"$idle")" "$(head -n 1 <<<"$idle")" "$(tail -n 1 <<<"$idle")" \
    "$(median <<<"$typing")" "$(head -n 1 <<<"$typing")" "$(tail -n 1 <<<"$typing")" \
    "$(median <<<"$ratio")" "$(head -n 1 <<<"$ratio")" "$(tail -n 1 <<<"$ratio")"
done
echo "load average at the end: $(cut -d ' ' -f 1-3 /proc/loadavg)"
