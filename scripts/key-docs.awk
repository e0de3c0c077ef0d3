# Reads docs/keys.txt (the first file), then does what -v mode= asks:
#   md, man, txt  copy the second file (README.md, zorva.1, README.TXT) to standard output
#                 with its key lists written anew from the first;
#   keys          list every key of every row: "SECTION<TAB>ROW<TAB>KEY", and for the help
#                 screen's spellings "help<TAB>ENTRY<TAB>LINE<TAB>SPELLING<TAB>KEY<TAB>USE",
#                 USE "command", or "none" for a key the help marks as having no command.
# Plain POSIX awk (Debian's default is mawk). Text is UTF-8; the manual page and README.TXT get
# the few non-ASCII characters the descriptions use in their own spelling.

function fail(msg) {
  printf "%s\n", msg > "/dev/stderr"
  failed = 1
  exit 1
}

function replace_all(s, from, to,    out, i) {
  out = ""
  while ((i = index(s, from)) > 0) {
    out = out substr(s, 1, i - 1) to
    s = substr(s, i + length(from))
  }
  return out s
}

# --- the data file -------------------------------------------------------------------------

function add_seg(text, bold) {
  if (text == "") return
  if (P_nseg > 0 && P_bold[P_nseg] == bold) {
    P_text[P_nseg] = P_text[P_nseg] text
    return
  }
  P_nseg++
  P_text[P_nseg] = text
  P_bold[P_nseg] = bold
}

function add_key(k,    a, b, pa, pb, n) {
  if (range_pending) {
    # "A … B": A's and B's names differ only in a number at the end.
    range_pending = 0
    a = P_key[P_nkeys]
    b = k
    if (!match(a, /[0-9]+$/)) return "no number ends " a
    pa = substr(a, 1, RSTART - 1)
    n = substr(a, RSTART) + 0
    if (!match(b, /[0-9]+$/)) return "no number ends " b
    pb = substr(b, 1, RSTART - 1)
    if (pa != pb || substr(b, RSTART) + 0 <= n) return "not a range: " a " … " b
    for (n++; n < substr(b, RSTART) + 0; n++) P_key[++P_nkeys] = pa n
  }
  P_key[++P_nkeys] = k
  return ""
}

# Splits a cell of keys into its keys (P_key) and the pieces it shows (P_text, with P_bold
# set for the names of keys). Returns "" or what is wrong with the cell.
function parse_cell(s,    rest, tok, sep, body, bar, n, parts, i, err) {
  P_nkeys = 0
  P_nseg = 0
  range_pending = 0
  rest = s
  while (rest != "") {
    if (substr(rest, 1, 1) == "{") {
      if (!(i = index(rest, "}"))) return "no } after {"
      body = substr(rest, 2, i - 2)
      rest = substr(rest, i + 1)
      if (!(bar = index(body, "|"))) return "no | in {}"
      n = split(substr(body, bar + 1), parts, " ")
      if (n == 0) return "no keys in {}"
      for (i = 1; i <= n; i++) P_key[++P_nkeys] = parts[i]
      n = split(substr(body, 1, bar - 1), parts, " ")
      for (i = 1; i <= n; i++) {
        if (i > 1) add_seg(" ", 0)
        add_seg(parts[i], parts[i] ~ /^(Shift|Ctrl|Alt)$/)
      }
      continue
    }
    if (match(rest, /, then | then |, | \/ | … | \(or | \(|\)/)) {
      tok = substr(rest, 1, RSTART - 1)
      sep = substr(rest, RSTART, RLENGTH)
      rest = substr(rest, RSTART + RLENGTH)
    } else {
      tok = rest
      sep = ""
      rest = ""
    }
    if (tok != "") {
      if (tok ~ /[ {}|]/) return "not a key: \"" tok "\""
      if ((err = add_key(tok)) != "") return err
      add_seg(tok, 1)
    }
    if (sep == " … ") {
      if (P_nkeys == 0 || range_pending) return "… without a key before it"
      range_pending = 1
    }
    add_seg(sep, 0)
  }
  if (range_pending) return "… without a key after it"
  if (P_nkeys == 0) return "no keys"
  return ""
}

function end_row() {
  if (nrows > 0 && row_desc[nrows] == "") fail(data ":" row_at[nrows] ": a row with no description")
}

NR == FNR {
  if ($0 ~ /^#/ || $0 ~ /^[ \t]*$/) next
  if ($0 ~ /^== /) {
    end_row()
    if (!match($0, /^== [a-z]+: /)) fail(data ":" FNR ": a section is \"== id: Title\"")
    id = substr($0, 4, RLENGTH - 5)
    if (id in sec_of) fail(data ":" FNR ": section " id " twice")
    sec_of[id] = ++nsec
    sec_id[nsec] = id
    sec_title[nsec] = substr($0, RLENGTH + 1)
    sec_first[nsec] = nrows + 1
    sec_rows[nsec] = 0
    next
  }
  if (nsec == 0) fail(data ":" FNR ": a row before the first section")
  if (sec_id[nsec] == "help") {
    if (!match($0, /^[0-9]+ /) || !(i = index($0, " = ")))
      fail(data ":" FNR ": a help spelling is \"LINE SPELLING = KEYS\"")
    nhelp++
    help_line[nhelp] = substr($0, 1, RLENGTH - 1) + 0
    help_spell[nhelp] = substr($0, RLENGTH + 1, i - RLENGTH - 1)
    cell = substr($0, i + 3)
    help_used[nhelp] = "command"
    if (index(cell, "no command: ") == 1) {
      help_used[nhelp] = "none"
      cell = substr(cell, 13)
    }
    if ((err = parse_cell(cell)) != "") fail(data ":" FNR ": " err)
    help_nkeys[nhelp] = P_nkeys
    for (k = 1; k <= P_nkeys; k++) help_key[nhelp, k] = P_key[k]
    next
  }
  if ($0 ~ /^  [^ ]/) {
    if (nrows < sec_first[nsec]) fail(data ":" FNR ": a description with no keys before it")
    line = substr($0, 3)
    row_desc[nrows] = row_desc[nrows] == "" ? line : row_desc[nrows] " " line
    next
  }
  if ($0 ~ /^ /) fail(data ":" FNR ": a description is indented by two blanks")
  end_row()
  if ((err = parse_cell($0)) != "") fail(data ":" FNR ": " err)
  nrows++
  sec_rows[nsec]++
  row_at[nrows] = FNR
  row_desc[nrows] = ""
  row_nkeys[nrows] = P_nkeys
  for (k = 1; k <= P_nkeys; k++) row_key[nrows, k] = P_key[k]
  row_nseg[nrows] = P_nseg
  for (k = 1; k <= P_nseg; k++) {
    seg_text[nrows, k] = P_text[k]
    seg_bold[nrows, k] = P_bold[k]
  }
  next
}

# Once the data is read: the last row is complete, and README.TXT's titles are known.
function data_read(    s) {
  if (ready++) return
  end_row()
  if (nsec == 0) fail(data ": no sections")
  for (s = 1; s <= nsec; s++) {
    if (sec_id[s] == "help") continue
    if (sec_rows[s] == 0) fail(data ": section " sec_id[s] " has no rows")
    title_of[sec_title[s]] = s
  }
}

{ data_read() }

# --- rendering -----------------------------------------------------------------------------

function plain_cell(r,    s, k) {
  s = ""
  for (k = 1; k <= row_nseg[r]; k++) s = s seg_text[r, k]
  return s
}

function ascii(s) {
  s = replace_all(s, "…", "...")
  s = replace_all(s, "–", "-")
  return replace_all(s, "×", "x")
}

function roff_words(s) {
  s = replace_all(s, "\\", "\\e")
  s = replace_all(s, "…", "...")
  s = replace_all(s, "–", "\\(en")
  return replace_all(s, "×", "\\(mu")
}

# Hyphens of key and file names are minus signs, so that a reader can search for them and
# copy them; the hyphens of words stay hyphens.
function roff_text(s,    n, parts, i, out) {
  n = split(s, parts, "`")
  if (n % 2 == 0) fail("an unclosed ` in: " s)
  out = ""
  for (i = 1; i <= n; i++) {
    parts[i] = roff_words(parts[i])
    if (i % 2 == 0) {
      out = out "\\fB" replace_all(parts[i], "-", "\\-") "\\fR"
    } else {
      parts[i] = replace_all(parts[i], "Shift-", "Shift\\-")
      parts[i] = replace_all(parts[i], "Ctrl-", "Ctrl\\-")
      out = out replace_all(parts[i], "Alt-", "Alt\\-")
    }
  }
  return out
}

function roff_arg(s) { return s ~ / / ? "\"" s "\"" : s }

function man_tag(r,    k, out, t) {
  out = seg_bold[r, 1] ? (row_nseg[r] == 1 ? ".B" : ".BR") : ".RB"
  for (k = 1; k <= row_nseg[r]; k++) {
    t = roff_words(seg_text[r, k])
    if (seg_bold[r, k]) t = replace_all(t, "-", "\\-")
    out = out " " roff_arg(t)
  }
  return out
}

# Fills words into lines of at most width characters; each line but the first gets indent.
function wrap(s, width, first, indent,    n, words, i, out, line, on_line) {
  n = split(s, words, " ")
  out = ""
  line = first
  on_line = 0
  for (i = 1; i <= n; i++) {
    if (on_line > 0 && length(line) + 1 + length(words[i]) > width) {
      out = out line "\n"
      line = indent
      on_line = 0
    }
    line = on_line++ > 0 ? line " " words[i] : line words[i]
  }
  return out line
}

function emit_md(s,    r, last) {
  print "<!-- keys: " sec_id[s] ", written from docs/keys.txt by scripts/update-key-docs -->"
  print ""
  print "| Key | Command |"
  print "|---|---|"
  last = sec_first[s] + sec_rows[s] - 1
  for (r = sec_first[s]; r <= last; r++)
    print "| " replace_all(plain_cell(r), "|", "\\|") " | " replace_all(row_desc[r], "|", "\\|") " |"
  print ""
  print "<!-- end of keys -->"
}

function emit_man(s,    r, last, text, n, lines, i) {
  print ".\\\" keys: " sec_id[s] ", written from docs/keys.txt by scripts/update-key-docs"
  last = sec_first[s] + sec_rows[s] - 1
  for (r = sec_first[s]; r <= last; r++) {
    print ".TP"
    print man_tag(r)
    # A sentence of its own: capitalised, with its full stop.
    text = roff_text(row_desc[r])
    text = toupper(substr(text, 1, 1)) substr(text, 2)
    if (text !~ /\.$/) text = text "."
    n = split(wrap(text, 80, "", ""), lines, "\n")
    for (i = 1; i <= n; i++) print (lines[i] ~ /^['.]/ ? "\\&" : "") lines[i]
  }
  print ".\\\" end of keys"
}

# The descriptions of a section line up in one column, after the longest key that is short
# enough to share a line with them; longer keys stand on a line of their own.
function emit_txt(s,    r, last, tag, width, column, pad) {
  last = sec_first[s] + sec_rows[s] - 1
  width = 17
  for (r = sec_first[s]; r <= last; r++) {
    tag = ascii(plain_cell(r))
    if (length(tag) <= 23 && length(tag) > width) width = length(tag)
  }
  column = 2 + width + 1
  pad = sprintf("%" column "s", "")
  for (r = sec_first[s]; r <= last; r++) {
    tag = ascii(plain_cell(r))
    if (length(tag) > width) {
      print "  " tag
      print wrap(ascii(replace_all(row_desc[r], "`", "")), 79, pad, pad)
    } else {
      print wrap(ascii(replace_all(row_desc[r], "`", "")), 79, sprintf("  %-" (width + 1) "s", tag), pad)
    }
  }
}

function place(s) {
  if (sec_id[s] == "help") fail(FILENAME ":" FNR ": the help's spellings are not a key list")
  if (placed[s]++) fail(FILENAME ":" FNR ": the keys of " sec_id[s] " twice")
}

function marker_id(prefix,    rest) {
  rest = substr($0, length(prefix) + 1)
  if (!match(rest, /^[a-z]+/)) fail(FILENAME ":" FNR ": a key list's marker names no section")
  id = substr(rest, 1, RLENGTH)
  if (!(id in sec_of)) fail(FILENAME ":" FNR ": no section " id " in " data)
  return sec_of[id]
}

mode == "keys" { next }

skipping {
  if ($0 == end_marker) skipping = 0
  next
}

mode == "txt" && after_title {
  after_title = 0
  if ($0 != "") fail(FILENAME ":" FNR ": no blank line after the title " sec_title[title_sec])
  print
  emit_txt(title_sec)
  skipping_to_blank = 1
  next
}

skipping_to_blank {
  if ($0 != "") next
  skipping_to_blank = 0
}

mode == "md" && index($0, "<!-- keys: ") == 1 {
  s = marker_id("<!-- keys: ")
  place(s)
  emit_md(s)
  skipping = 1
  end_marker = "<!-- end of keys -->"
  opened = FNR
  next
}

mode == "man" && index($0, ".\\\" keys: ") == 1 {
  s = marker_id(".\\\" keys: ")
  place(s)
  emit_man(s)
  skipping = 1
  end_marker = ".\\\" end of keys"
  opened = FNR
  next
}

mode == "txt" && ($0 in title_of) {
  title_sec = title_of[$0]
  place(title_sec)
  print
  after_title = 1
  next
}

{ print }

END {
  if (failed) exit 1
  data_read()
  if (mode == "keys") {
    for (r = 1; r <= nrows; r++)
      for (k = 1; k <= row_nkeys[r]; k++) print section_of_row(r) "\t" r "\t" row_key[r, k]
    for (h = 1; h <= nhelp; h++)
      for (k = 1; k <= help_nkeys[h]; k++)
        print "help\t" h "\t" help_line[h] "\t" help_spell[h] "\t" help_key[h, k] "\t" help_used[h]
    exit 0
  }
  if (skipping) fail(FILENAME ":" opened ": a key list with no \"end of keys\" after it")
  if (after_title) fail(FILENAME ": the file ends after the title " sec_title[title_sec])
  for (s = 1; s <= nsec; s++)
    if (sec_id[s] != "help" && !placed[s])
      fail(FILENAME ": no list of the keys of " sec_id[s] " (" sec_title[s] ")")
}

function section_of_row(r,    s) {
  for (s = 1; s <= nsec; s++)
    if (r >= sec_first[s] && r < sec_first[s] + sec_rows[s]) return sec_id[s]
}
