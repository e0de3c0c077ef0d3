#!/usr/bin/env bash
# README.md's tables come out as tables where it is read: rendered as GitHub renders Markdown
# (cmark-gfm with its table extension), every run of lines starting with "|" is one <table> with
# a row for each of its lines but the delimiter line, and each key list has a row for each row
# of its section in docs/keys.txt. A blank line within a table's lines, say, leaves the lines
# after it as one paragraph of "|" characters.
set -u
root=$1
status=0
report() {
  echo "FAIL: $*"
  status=1
}
command -v cmark-gfm >/dev/null ||
  { echo "FAIL: cmark-gfm is not installed (scripts/install-deps installs it)"; exit 1; }
html=$(cmark-gfm -e table --unsafe "$root/README.md") || { echo "FAIL: cmark-gfm fails"; exit 1; }

# The rows of each table: as the source writes them (its lines outside code blocks, less the
# delimiter line), and as they are rendered (header row included).
written=$(awk '/^ *(```|~~~)/ { fence = !fence }
  !fence && /^\|/ { n++; next }
  n { print n - 1; n = 0 }
  END { if (n) print n - 1 }' "$root/README.md" | tr '\n' ' ')
rendered=$(awk '/<table>/ { n = 0 } /<tr>/ { n++ } /<\/table>/ { print n }' <<<"$html" | tr '\n' ' ')
[ "$written" = "$rendered" ] ||
  report "README.md's tables, rows each: written $written, rendered $rendered"
grep -n '^<p>|' <<<"$html" | head -n 3 | while IFS= read -r line; do
  echo "FAIL: a table's lines rendered as a paragraph: $line"
done
grep -q '^<p>|' <<<"$html" && status=1

# Each key list's table: its header and one row for each row of its section.
declare -A rows=()
while IFS=$'\t' read -r section row _; do
  [ "$section" = help ] || rows[$section]+=" $row"
done < <("$root/scripts/update-key-docs" --keys)
while read -r section got; do
  want=$(tr ' ' '\n' <<<"${rows[$section]-}" | sort -u | grep -c .)
  [ "$got" = $((want + 1)) ] ||
    report "the keys of $section render as $got table rows, not a header and $want rows"
  unset "rows[$section]"
done < <(awk '/^<!-- keys: / { sub(/^<!-- keys: /, ""); sub(/[^a-z].*/, ""); id = $0 }
  /^<!-- end of keys/ && !on { id = "" }
  id != "" && /<table>/ { n = 0; on = 1 }
  on && /<tr>/ { n++ }
  on && /<\/table>/ { print id, n; on = 0; id = "" }' <<<"$html")
for section in "${!rows[@]}"; do report "the keys of $section render as no table"; done

[ "$status" = 0 ] && echo "README tables: ok (rows each: ${rendered% })"
exit $status
