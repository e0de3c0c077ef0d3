#!/usr/bin/env bash
# Every key is described once, in docs/keys.txt, and the key lists of README.md, the manual page
# and README.TXT are written from it. This fails when one of those lists is not what
# scripts/update-key-docs writes; when a key the editor or its palette editor reads has no row,
# or a key has two; when a row names a key the code does not read; and when a spelling of the
# help screen is not on it, or names no key of the table. The keys of the code are read where
# the code reads them: the key table, the loop's keys after it, the palette editor's tables.
set -u
root=$1
status=0
report() {
  echo "FAIL: $*"
  status=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- the documents are what the table gives --------------------------------------------------
if "$root/scripts/update-key-docs" --out "$work/docs" 2>"$work/err"; then
  for doc in README.md docs/man/zorva.1 docs/README.TXT; do
    if ! diff -u "$root/$doc" "$work/docs/$doc" >"$work/diff"; then
      report "the key lists of $doc are not what docs/keys.txt gives: run scripts/update-key-docs"
      head -n 30 "$work/diff"
    fi
  done
else
  report "scripts/update-key-docs fails: $(cat "$work/err")"
fi
"$root/scripts/update-key-docs" --keys >"$work/keys" 2>"$work/err" ||
  { report "docs/keys.txt: $(cat "$work/err")"; exit 1; }

# --- the keys of the code ----------------------------------------------------------------------
# Found by name, wherever under src/editor the file lives.
code_file() {
  local found
  mapfile -t found < <(find "$root/src/editor" -name "$1" -type f)
  if ((${#found[@]} != 1)); then
    report "not one $1 under src/editor but ${#found[@]}"
    echo /dev/null
  else
    echo "${found[0]}"
  fi
}

# The key names of the code as the table writes them, one a line: scan::AltF3 -> Alt-F3,
# scan::AltMinus -> Alt-minus, ch::CtrlD -> Ctrl-D, 'B' -> B.
spell() {
  sed -E -e "s/^'(.+)'$/\1/" -e 's/^(scan|ch):://' -e 's/^(Shift|Ctrl|Alt)Minus$/\1-minus/' \
    -e 's/^(Shift|Ctrl|Alt)([^-].*)$/\1-\2/'
}

declare -A editor=() palette=()
add() {  # add SET WHERE [PREFIX]: the keys on standard input
  local -n set=$1
  local key
  while read -r key; do set[${3-}$key]=$2; done
}
# grep -oE, then the part of each hit that matches the second pattern
hits() { grep -oE "$1" "$3" | grep -oE "$2"; }

table=$(code_file key_table.cpp)
add editor key_table.cpp < <(
  hits "KeyRow\{(scan::[A-Za-z0-9]+|ch::[A-Za-z]+|'[^']+')" "(scan::|ch::)[A-Za-z0-9]+|'.+'" "$table" | spell)
((${#editor[@]} > 50)) || report "found only ${#editor[@]} key rows in $table"

# After the table the loop reads Shift with a scan code, the Ctrl jumps of FollowCursor, and
# Shift with every direction key (drawing while moving).
loop=$(code_file editor_loop.cpp)
add editor editor_loop.cpp Shift- < <(
  hits 'KeyScan == scan::[A-Za-z0-9]+ && ShiftPressed' 'scan::[A-Za-z0-9]+' "$loop" | spell)
add editor follow_cursor.cpp < <(
  hits 'scan == Ctrl[A-Za-z]+' 'Ctrl[A-Za-z]+' "$(code_file follow_cursor.cpp)" | spell)
if grep -q 'ShiftPressed(e)) DrawWhileMoving' "$loop"; then
  add editor loop_commands.cpp Shift- < <(
    hits '\{scan::[A-Za-z]+, *[+-]?[0-9], *[+-]?[0-9]\}' 'scan::[A-Za-z]+' \
      "$(code_file loop_commands.cpp)" | spell)
fi

# The palette editor: with Shift (or r, g, b) the component keys, by character (a capital
# needs Shift) and by scan code; otherwise its moves and its command keys; and the characters
# its step and its end read.
keys_file=$(code_file palette_editor_keys.cpp)
add palette palette_editor_keys.cpp < <(
  hits "\{'[a-z]', *[0-2], *[+-]1\}" "[a-z]" "$keys_file")
add palette palette_editor_keys.cpp Shift- < <(
  hits "\{'[A-Z]', *[0-2], *[+-]1\}" "[A-Z]" "$keys_file")
add palette palette_editor_keys.cpp Shift- < <(
  hits '\{scan::[A-Za-z0-9]+, *[0-2], *[+-]1\}' 'scan::[A-Za-z0-9]+' "$keys_file" | spell)
add palette palette_editor_keys.cpp < <(
  hits '\{scan::[A-Za-z0-9]+, *[+-][0-9]+\}|case scan::[A-Za-z0-9]+:' 'scan::[A-Za-z0-9]+' \
    "$keys_file" | spell)
step=$(code_file palette_editor.cpp)
add palette palette_editor.cpp < <(
  hits "(KeyChar|[^A-Za-z]c) == (ch::[A-Za-z]+|'[^']')" "ch::[A-Za-z]+|'.'" "$step" | spell)
# The ramp digits: IsRampDigit's range.
add palette palette_editor.cpp < <(
  hits "c >= '[0-9]' && c <= '[0-9]'" "[0-9]" "$step" | tr '\n' ' ' | awk '{ for (d = $1; d <= $2; d++) print d }')
((${#palette[@]} > 20)) || report "found only ${#palette[@]} keys of the palette editor"

# Control characters of the same number are one key under two names (Backspace is Ctrl-H).
declare -A same=()
while read -r a && read -r b; do
  same[$a]=$b
  same[$b]=$a
done < <(sed -n '/^namespace ch {/,/^}/p' "$(code_file scan_codes.h)" |
  grep -oE '[A-Za-z]+ = 0x[0-9A-Fa-f]+' |
  awk '{ if ($3 in name) print "ch::" name[$3] "\nch::" $1; else name[$3] = $1 }' | spell)

# --- each key of the code has one row, each row's keys are keys of the code --------------------
declare -A described=()
compare() {  # compare SET WHAT SECTIONS-REGEX
  local -n code=$1
  local what=$2 sections=$3 section row key base
  declare -A row_of=()
  while IFS=$'\t' read -r section row key; do
    [[ $section =~ ^($sections)$ ]] || continue
    if [ -n "${row_of[$key]-}" ] && [ "${row_of[$key]}" != "$row" ]; then
      report "$what: $key is described in two rows of docs/keys.txt"
    fi
    row_of[$key]=$row
    base=$key
    # A letter with Shift is the letter's row (C and Shift-C); another name is its twin's row.
    [[ $key =~ ^Shift-([A-Z])$ && -z ${code[$key]-} ]] && base=${BASH_REMATCH[1]}
    [ -z "${code[$base]-}" ] && [ -n "${same[$key]-}" ] && base=${same[$key]}
    [ -n "${code[$base]-}" ] || report "$what: docs/keys.txt describes $key, which the code does not read"
  done <"$work/keys"
  for key in "${!code[@]}"; do
    [ -n "${row_of[$key]-}" ] || report "$what: $key (${code[$key]}) has no row in docs/keys.txt"
  done
  if [ "$1" = editor ]; then
    for key in "${!row_of[@]}"; do described[$key]=1; done
  fi
}
compare editor "the editor" 'moving|drawing|blocks|picture|files'
compare palette "the palette editor" palette

# --- the help screen's spellings ---------------------------------------------------------------
# Its 21 lines as the source writes them, the pieces of a line joined by a tab.
awk '/HelpTextLines>\{/ { on = 1; next }
     on && /^ *\};/ { on = 0 }
     on && /^ *"/ {
       s = $0; out = ""; n = 0
       while (match(s, /"[^"]*"/)) {
         out = out (n++ ? "\t" : "") substr(s, RSTART + 1, RLENGTH - 2)
         s = substr(s, RSTART + RLENGTH)
       }
       print out
     }' "$(code_file help_text.cpp)" >"$work/help"
lines=$(wc -l <"$work/help")
[ "$lines" = 21 ] || report "found $lines lines of help text, not 21"

# Each spelling stands on its line after the one before it, as a word of its own; what no
# spelling covers names no function key, Ctrl (^), Alt-key, Ins, Del or Esc.
awk -F'\t' 'NR == FNR { text[FNR] = $0; left[FNR] = $0; next }
  $1 == "help" && !($2 in seen) {
    seen[$2] = 1; n = $3; s = $4; t = text[n]; from = at[n] + 0
    while ((i = index(substr(t, from + 1), s)) > 0) {
      p = from + i
      before = p > 1 ? substr(t, p - 1, 1) : ""; after = substr(t, p + length(s), 1)
      if (!(s ~ /^[A-Za-z0-9]/ && before ~ /[A-Za-z0-9]/) && !(s ~ /[A-Za-z0-9]$/ && after ~ /[A-Za-z0-9]/)) break
      from = p
    }
    if (i == 0) { printf "FAIL: help line %d has no \"%s\" after column %d\n", n, s, at[n] + 0; next }
    at[n] = p + length(s) - 1
    left[n] = substr(left[n], 1, p - 1) sprintf("%" length(s) "s", "") substr(left[n], p + length(s))
  }
  END {
    for (n = 1; n in text; n++)
      if (match(left[n], /(^|[^A-Za-z0-9])(F[0-9]+|Ins|Del|Esc)([^A-Za-z0-9]|$)|\^[A-Za-z]|Alt[- ][^ \t]/))
        printf "FAIL: help line %d names a key that docs/keys.txt does not map: \"%s\"\n", n, substr(left[n], RSTART, RLENGTH + 4)
  }' "$work/help" "$work/keys" >"$work/help-report"
if [ -s "$work/help-report" ]; then
  cat "$work/help-report"
  status=1
fi

# A key the help marks as having no command has no row of the key table; every other spelling
# names keys of the table.
declare -A named=()
while IFS=$'\t' read -r section _ line spelling key use; do
  [ "$section" = help ] || continue
  if [ "$use" = none ]; then
    [ -z "${editor[$key]-}" ] ||
      report "help line $line marks $key as having no command (\"$spelling\"), but the code reads it"
  elif [ -n "${described[$key]-}" ]; then
    named[$key]=1
  else
    report "help line $line: \"$spelling\" names $key, which docs/keys.txt does not describe"
  fi
done <"$work/keys"

if [ "$status" = 0 ]; then
  echo "manual keys: ok (${#editor[@]} keys of the editor, ${#palette[@]} of the palette editor)"
  echo "the help screen names: $(printf '%s\n' "${!named[@]}" | sort -V | tr '\n' ' ')"
  echo "not on the help screen: $(for k in "${!described[@]}"; do
    [ -n "${named[$k]-}" ] || echo "$k"
  done | sort -V | tr '\n' ' ')"
fi
exit $status
