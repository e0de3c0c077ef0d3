#!/usr/bin/env bash
# Every command key of the editor is in the manuals: each row of the key table, and the keys the
# loop handles after the table, is named in the manual page, in README.TXT and in README.md, so
# a new key cannot go undocumented. A key counts as named when it stands as a word of its own
# (Alt-F1 does not count inside Alt-F10); Alt-2 to Alt-8 count as named within "Alt-1 ... Alt-9",
# and the four arrow keys as "arrows".
set -u
root=$1
status=0

# The table's key names in its own spelling: scan::AltF3, ch::CtrlD, 'B'.
mapfile -t rows < <(grep -oE "KeyRow\{(scan::[A-Za-z0-9]+|ch::[A-Za-z]+|'[^']+')" \
  "$(find "$root/src/editor" -name key_table.cpp)" | sed 's/^KeyRow{//')
[ "${#rows[@]}" -gt 50 ] || { echo "FAIL: no key rows found in key_table.cpp"; exit 1; }
# Handled by the editor loop after the table (editor_loop.cpp, FollowCursor).
loop_keys=(scan::ShiftTab scan::CtrlLeft scan::CtrlRight scan::CtrlHome scan::CtrlEnd)

# scan::AltF3 -> Alt-F3, scan::AltMinus -> Alt-minus, ch::CtrlD -> Ctrl-D, 'B' -> B
spelled() {
  local k=$1 m
  if [[ $k == \'* ]]; then k=${k#\'}; printf '%s\n' "${k%\'}"; return; fi
  k=${k#*::}
  for m in Shift Ctrl Alt; do
    if [[ $k == "$m"?* ]]; then
      k=${k#"$m"}
      [ "$k" = Minus ] && k=minus
      printf '%s\n' "$m-$k"
      return
    fi
  done
  printf '%s\n' "$k"
}

# The manual page as words: "\-" is a hyphen, font changes are dropped.
text_of() {
  case $1 in
    *.1) sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$1" ;;
    *) cat "$1" ;;
  esac
}

# Whether the text names the key as a word of its own.
named() {  # named TEXT KEY
  local word=$2 re
  # A one-character key such as "/" or "*" stands for itself in a bracket.
  ((${#word} == 1)) && word="[$word]"
  re="(^|[^A-Za-z0-9-])${word}([^A-Za-z0-9-]|\$)"
  [[ $1 =~ $re ]]
}

keys=()
for row in "${rows[@]}" "${loop_keys[@]}"; do keys+=("$(spelled "$row")"); done

for doc in docs/man/zorva.1 docs/README.TXT README.md; do
  text=$(text_of "$root/$doc")
  missing=()
  for key in "${keys[@]}"; do
    named "$text" "$key" && continue
    [[ $key =~ ^Alt-[2-8]$ ]] && named "$text" Alt-1 && named "$text" Alt-9 && continue
    [[ $key =~ ^(Up|Down|Left|Right)$ ]] && named "$text" arrows && continue
    missing+=("$key")
  done
  if ((${#missing[@]})); then
    echo "FAIL: $doc does not name these keys: ${missing[*]}"
    status=1
  fi
done
[ "$status" = 0 ] && echo "manual keys: ok (${#rows[@]} table rows)"
exit $status
