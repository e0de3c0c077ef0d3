# Pictures with random pixels and the byte orders the source forms hold (sourced by the
# compiled_*.sh scripts, not run).

# The sizes the compiled tests cover: one pixel, 255 and 256 (either side of a byte count),
# 1000, and the largest picture.
picture_sizes=("1 1" "15 17" "16 16" "40 25" "161 161")

# hex FILE [SKIP]: FILE's bytes from SKIP on, as one string of hex digits.
hex() { od -An -v -tx1 -j "${2:-0}" "$1" | tr -d ' \n'; }

# random_picture FILE W H: a picture file of W x H random pixels.
random_picture() {
  { printf "\\x$(printf %02x "$2")\\x$(printf %02x "$3")"; head -c $(($2 * $3)) /dev/urandom; } > "$1"
}

# plane_order FILE: the pixels of picture FILE in the four-plane order, as hex digits: all of
# columns 0, 4, 8... row by row, then columns 1, 5, 9..., and so on.
plane_order() {
  od -An -v -tu1 "$1" | tr -s ' ' '\n' | sed '/^$/d' | awk '
    NR == 1 { w = $1; next } NR == 2 { h = $1; next } { p[NR - 3] = $1 }
    END {
      for (plane = 0; plane < 4; plane++)
        for (y = 0; y < h; y++)
          for (x = plane; x < w; x += 4) printf "%02x", p[y * w + x]
    }'
}

# save_forms PICTURE KEY:NAME...: opens PICTURE in the editor and saves it with each save key
# under its name, so each form gets a source file of its own.
save_forms() {
  local picture=$1 pair i
  shift
  for pair in "$@"; do
    echo "${pair%%:*}"
    for ((i = 0; i < 16; i++)); do echo Backspace; done
    printf '"%s"\nEnter\n' "${pair#*:}"
  done > save.txt
  "$zorva" "$picture" --script save.txt > zorva.log 2>&1 || fail "zorva could not save $picture: $(cat zorva.log)"
}

# prologue_of WHAT GOT WANT MAX: the byte offset at which hex string GOT holds hex string WANT,
# at most MAX: the code a compiler puts before a procedure's data, which differs by target.
prologue_of() {
  local what=$1 got=$2 want=$3 max=$4 before
  before=${got%%"$want"*}
  if [ "$before" = "$got" ] || ((${#before} % 2 != 0 || ${#before} / 2 > max)); then
    fail "$what: the input's $((${#want} / 2)) bytes are not within $max bytes of the start" \
      "(want ${want:0:32}..., the compiled code begins ${got:0:64}...)"
  fi
  echo $((${#before} / 2))
}

# expect_bytes WHAT GOT WANT OFFSET: hex string GOT holds hex string WANT at byte OFFSET.
expect_bytes() {
  local what=$1 got=$2 want=$3 offset=$4 at
  at=${got:$((offset * 2)):${#want}}
  [ "$at" = "$want" ] || fail "$what: the compiled bytes after the ${offset}-byte prologue differ" \
    "from the input's $((${#want} / 2)) (want ${want:0:32}..., got ${at:0:32}...)"
  echo "$what: the $((${#want} / 2)) compiled bytes are the input's"
}
