#!/usr/bin/env bash
# check.manual_keys and check.readme_tables catch what they are there for. Each case spoils a
# copy of the tree in one way (the code, docs/keys.txt or a document; "then regenerate" writes
# the documents anew, so that only the fault itself is left) and expects the check to fail with
# a message that names the fault; the copy as it is passes both.
set -u
root=$1
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree

fresh() {
  rm -rf "$tree"
  mkdir -p "$tree/src" "$tree/docs/man" "$tree/scripts"
  cp -r "$root/src/editor" "$tree/src/"
  cp "$root/README.md" "$tree/"
  cp "$root/docs/keys.txt" "$root/docs/README.TXT" "$tree/docs/"
  cp "$root/docs/man/zorva.1" "$tree/docs/man/"
  cp "$root/scripts/update-key-docs" "$root/scripts/key-docs.awk" "$tree/scripts/"
}

# The edits, on a file of the copy: a path, or the name of a source file under src/editor.
file_of() {
  case $1 in
    */* | *.md | *.txt) echo "$tree/$1" ;;
    *) find "$tree/src/editor" -name "$1" -type f ;;
  esac
}
edit() {  # edit FILE AWK-PROGRAM: the program gets AT and NEW and must set done
  local f
  f=$(file_of "$1")
  [ -f "$f" ] || return 1
  awk "$2"' END { exit !done }' "$f" >"$f.new" && mv "$f.new" "$f"
}
insert_after() {  # insert_after FILE TEXT NEW: NEW as lines after the first line holding TEXT
  AT=$2 NEW=$3 edit "$1" '{ print } !done && index($0, ENVIRON["AT"]) { print ENVIRON["NEW"]; done = 1 }'
}
replace() {  # replace FILE OLD NEW: the first OLD
  AT=$2 NEW=$3 edit "$1" '!done && (i = index($0, ENVIRON["AT"])) {
    $0 = substr($0, 1, i - 1) ENVIRON["NEW"] substr($0, i + length(ENVIRON["AT"])); done = 1 } { print }'
}
delete_line() {  # delete_line FILE LINE
  AT=$2 edit "$1" '!done && $0 == ENVIRON["AT"] { done = 1; next } { print }'
}
delete_row() {  # delete_row KEYS: the row of docs/keys.txt with these keys, and its description
  AT=$1 edit docs/keys.txt '$0 == ENVIRON["AT"] { done = 1; skip = 1; next }
    skip && /^  / { next } { skip = 0; print }'
}
regenerate() { "$tree/scripts/update-key-docs" >/dev/null; }

expect_failure() {  # expect_failure CHECK WHAT MESSAGE-REGEX EDIT
  local check=$1 what=$2 message=$3 out
  fresh
  if ! (eval "$4"); then
    echo "FAIL: the case \"$what\" does not apply to this tree"
    status=1
    return
  fi
  if out=$(bash "$root/tests/checks/$check.sh" "$tree" 2>&1); then
    echo "FAIL: check.$check passes $what"
    status=1
  elif ! grep -qE -- "$message" <<<"$out"; then
    echo "FAIL: check.$check fails on $what, but does not say /$message/:"
    head -n 5 <<<"$out"
    status=1
  fi
}

fresh
for check in manual_keys readme_tables; do
  bash "$root/tests/checks/$check.sh" "$tree" >"$work/out" 2>&1 ||
    { echo "FAIL: check.$check fails on a copy of the tree:"; head -n 5 "$work/out"; status=1; }
done

# Keys of the code with no row (A is a common word, F10 stands in other sentences).
expect_failure manual_keys "a key row with no description" 'A \(key_table.cpp\) has no row' \
  "insert_after key_table.cpp \"KeyRow{'X',\" \"    KeyRow{'A', PutDot, None},\""
expect_failure manual_keys "a function key row with no description" 'F10 \(key_table.cpp\) has no row' \
  'insert_after key_table.cpp "KeyRow{scan::F8," "    KeyRow{scan::F10, Undo, Screen},"'
expect_failure manual_keys "a key the loop reads, with no row" 'Shift-Tab \(editor_loop.cpp\) has no row' \
  'delete_row Shift-Tab && regenerate'
expect_failure manual_keys "a jump of FollowCursor with no row" 'Ctrl-End \(follow_cursor.cpp\) has no row' \
  'replace docs/keys.txt "Ctrl-Home, Ctrl-End" "Ctrl-Home" && regenerate'
expect_failure manual_keys "drawing while moving with no row" 'Shift-PgDn \(loop_commands.cpp\) has no row' \
  'replace docs/keys.txt " Shift-PgDn}" "}" && regenerate'
expect_failure manual_keys "a palette editor key with no row" '\* \(palette_editor.cpp\) has no row' \
  'delete_row "*" && regenerate'
expect_failure manual_keys "a component key with no row" 'r \(palette_editor_keys.cpp\) has no row' \
  'replace docs/keys.txt "r, g, b" "g, b" && regenerate'
expect_failure manual_keys "a ramp digit with no row" '5 \(palette_editor.cpp\) has no row' \
  'replace docs/keys.txt "1 … 5" "1 … 4" && regenerate'

# Rows that name keys the code does not read, or a key twice.
expect_failure manual_keys "a row of a key the code does not read" 'describes Alt-Q, which the code' \
  'insert_after docs/keys.txt "  quit; the editor asks first" "$(printf "Alt-Q\n  nothing")" && regenerate'
expect_failure manual_keys "a palette editor key the palette editor does not read" \
  'palette editor: docs/keys.txt describes Alt-X' \
  'replace docs/keys.txt "Tab, Enter" "Tab, Enter, Alt-X" && regenerate'
expect_failure manual_keys "a key in two rows" 'F2 is described in two rows' \
  'insert_after docs/keys.txt "  quit; the editor asks first" "$(printf "F2\n  undo")" && regenerate'

# Documents that are not what docs/keys.txt gives.
expect_failure manual_keys "README.md edited by hand" 'key lists of README.md are not what' \
  'replace README.md "| F2 | undo; again: redo |" "| F2 | undo |"'
expect_failure manual_keys "the manual page edited by hand" 'key lists of docs/man/zorva.1 are not' \
  'replace docs/man/zorva.1 "Undo; again: redo." "Undo."'
expect_failure manual_keys "README.TXT edited by hand" 'key lists of docs/README.TXT are not' \
  'replace docs/README.TXT "undo; again: redo" "undo"'
expect_failure manual_keys "a description changed but not written out" 'key lists of README.md are not' \
  'replace docs/keys.txt "  undo; again: redo" "  undo"'
expect_failure manual_keys "a document without the list of a section" 'no list of the keys of blocks' \
  'replace README.md "<!-- keys: blocks" "<!-- key list: blocks"'
expect_failure manual_keys "a row with no description" 'a row with no description' \
  'insert_after docs/keys.txt "  quit; the editor asks first" "Alt-Q"'

# The help screen's spellings.
expect_failure manual_keys "a spelling the help screen does not have" 'help line 6 has no "\^U\^D\^L\^R"' \
  'replace help_text.cpp "^U^D^L^R" "^U^D^L^X"'
expect_failure manual_keys "a spelling that names a key the table lacks" \
  '"Alt-C" names Alt-Q, which docs/keys.txt does not describe' \
  'replace docs/keys.txt "5 Alt-C = Alt-C" "5 Alt-C = Alt-Q"'
expect_failure manual_keys "a spelling of the help with no mapping" 'help line 8 names a key .*"Alt-X' \
  'delete_line docs/keys.txt "8 Alt-X = Alt-X"'
expect_failure manual_keys "a key the help marks \"-\" given a command" 'marks F6 as having no command' \
  'insert_after key_table.cpp "KeyRow{scan::F5," "    KeyRow{scan::F6, Undo, Screen}," &&
   insert_after docs/keys.txt "  undo; again: redo" "$(printf "F6\n  undo")" && regenerate'

# The README's tables.
expect_failure readme_tables "a blank line within a key table" 'rendered as a paragraph' \
  'insert_after README.md "| Alt-P | mark the colour groups the picture uses |" ""'
expect_failure readme_tables "a key table without its delimiter line" 'the keys of moving render as no table' \
  'delete_line README.md "|---|---|"'

[ "$status" = 0 ] && echo "key checks fail where they should: ok"
exit $status
