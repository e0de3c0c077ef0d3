#!/usr/bin/env bash
# From exec to the first painted frame: zorva beside the limit, a bare Xlib client that maps and
# paints a window of zorva's size (bench/tools/bare_window), the same client with SDL's video
# started first (bench/tools/sdl_floor, the floor of any program on SDL), and mtPaint and GrafX2
# (Debian's packages, run as they come). Every program is measured the same way from the X
# server by bench/tools/first_frame under one Xvfb, in rounds that take the programs in a new
# random order each time. Prints each round and, per program, the median and range over the
# rounds of its time divided by zorva's and by the bare client's time in the same round.
#
#   bench/startup_bench.sh BUILD [ROUNDS] [OTHER_ZORVA...]
#
# Each OTHER_ZORVA, another zorva program (another version, say), is measured beside the first.
# PEERS=0 leaves mtPaint and GrafX2 out.
set -euo pipefail
build=$(realpath "${1:?usage: bench/startup_bench.sh BUILD [ROUNDS] [OTHER_ZORVA...]}")
rounds=${2:-15}
others=()
for o in "${@:3}"; do others+=("$(realpath "$o")"); done
peers=${PEERS:-1}

# The peers come from Debian, installed here when missing.
missing=()
wanted=(xvfb)
((peers)) && wanted+=(mtpaint grafx2)
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
cmake --build "$build" --target zorva first_frame bare_window sdl_floor >/dev/null

source "$(dirname "$0")/xvfb_session.sh"
# One home for every run, so that the peers find the settings of the run before, as a user's
# would; the first round, not counted, makes them.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME" "$work/cwd"
cd "$work/cwd"

names=(zorva bare-xlib sdl-floor)
commands=("$build/apps/zorva/zorva" "$build/bench/bare_window" "$build/bench/sdl_floor")
if ((peers)); then
  names+=(mtpaint grafx2)
  commands+=(mtpaint grafx2)
fi
for ((o = 0; o < ${#others[@]}; o++)); do
  names+=("other-zorva-$((o + 1))")
  commands+=("${others[$o]}")
done

measure() {  # measure INDEX: prints the ms to the painted frame
  local out
  out=$("$build/bench/first_frame" --settle 1500 -- ${commands[$1]} 2>>"$work/errors.txt") || {
    echo "first_frame failed for ${names[$1]}: $(tail -n 3 "$work/errors.txt")" >&2
    exit 1
  }
  # GrafX2 takes a killed run for a crash and opens with its recovery message next time.
  rm -f "$XDG_CONFIG_HOME"/grafx2/*.bkp "$XDG_CONFIG_HOME"/grafx2/gfx2.lck
  sed -n 's/^painted=\([0-9.]*\) .*/\1/p' <<<"$out"
}

printf 'round'
printf ' %12s' "${names[@]}"
printf '\n'
for ((r = 0; r <= rounds; r++)); do
  declare -A ms=()
  for i in $(shuf -e "${!names[@]}"); do ms[$i]=$(measure "$i"); done
  ((r == 0)) && continue
  printf '%5d' "$r"
  for i in "${!names[@]}"; do
    printf ' %12s' "${ms[$i]}"
    echo "$r ${names[$i]} ${ms[$i]} ${ms[0]} ${ms[1]}" >>"$work/all.txt"
  done
  printf '\n'
done

echo
echo "ms from exec to the painted frame; ÷ zorva's and ÷ the bare client's ms of the same round"
echo "(median, range over $rounds rounds):"
median() { awk '{ a[NR] = $1 } END { print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
for name in "${names[@]}"; do
  times=$(awk -v n="$name" '$2 == n { print $3 }' "$work/all.txt" | sort -g)
  byZorva=$(awk -v n="$name" '$2 == n { printf "%.3f\n", $3 / $4 }' "$work/all.txt" | sort -g)
  byBare=$(awk -v n="$name" '$2 == n { printf "%.3f\n", $3 / $5 }' "$work/all.txt" | sort -g)
  printf '%-14s ms %6s (%s .. %s)   ÷ zorva %5s (%s .. %s)   ÷ bare %5s (%s .. %s)\n' "$name" \
    "$(median <<<"$times")" "$(head -n 1 <<<"$times")" "$(tail -n 1 <<<"$times")" \
    "$(median <<<"$byZorva")" "$(head -n 1 <<<"$byZorva")" "$(tail -n 1 <<<"$byZorva")" \
    "$(median <<<"$byBare")" "$(head -n 1 <<<"$byBare")" "$(tail -n 1 <<<"$byBare")"
done
echo "load average at the end: $(cut -d ' ' -f 1-3 /proc/loadavg)"
