#!/usr/bin/env bash
# zorva in a real window under Xvfb with a French and a German keyboard layout, keys pressed by
# their place on the keyboard (X keycodes) as a user of that layout presses them: characters
# must follow the layout (a/q, z/w and m on French, y/z on German, @ # / through AltGr and
# Shift, a dead key composing, Ctrl+M as Enter on the French M key), while Alt pairs keep the
# key's US position. The same session in script mode, typed as the characters the layout
# gives, must end on the very screen and save the very files; the quit question takes the
# layout's Y and not its Z.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/x_server.bash"
build=$(realpath -m "$1")
program zorva "$build"
for tool in Xvfb xdotool xwd xset setxkbmap compare /usr/bin/convert; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing (xvfb xdotool x11-apps x11-xserver-utils x11-xkb-utils xkb-data imagemagick)"
done

start_x_server

# X keycodes (evdev) of the keys used, named by where a US keyboard has them.
declare -A kc=([1]=10 [3]=12 [4]=13 [7]=16 [0]=19 [equals]=21 [q]=24 [w]=25 [e]=26 [y]=29
  [lbracket]=34 [a]=38 [d]=40 [semicolon]=47 [backslash]=51 [z]=52 [x]=53 [m]=58 [period]=60
  [slash]=61 [enter]=36 [lctrl]=37 [lshift]=50 [lalt]=64 [altgr]=108)

use_layout() {
  setxkbmap "$1" || fail "setxkbmap $1 failed"
  setxkbmap -query | grep -q "^layout: *$1\$" || fail "the X server did not take the $1 layout"
}

# One session: $1 layout, $2 when to switch to it (before the start, or while zorva runs),
# then the keys as "script line|xdotool arguments" and the quit question's no and yes keys.
run_layout() {
  local layout=$1 when=$2 no_key=$3 yes_key=$4 file=$5; shift 5
  # The prompt's name has a directory part, to type "/" there too.
  rm -rf "$work/window" "$work/ready" && mkdir -p "$work/window/D"
  [ "$when" = before ] && use_layout "$layout"
  cd "$work/window"
  ZORVA_READY_FILE="$work/ready" "$zorva" >"$work/zorva.out" 2>"$work/zorva.err" &
  zorva_pid=$!
  wait_for 100 test -s "$work/ready" || fail "no first frame from zorva: $(cat "$work/zorva.err")"
  wid=$(head -n 1 "$work/ready")
  xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
  # The desktop changes the layout under the running window: the next keys already follow it.
  [ "$when" = running ] && use_layout "$layout"

  # The pointer (the editor draws a cross under it) goes to an empty spot between the grid and
  # the palette, screen pixel (220, 160), which the comparison leaves out.
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local s=$((WIDTH / 320 < HEIGHT / 240 ? WIDTH / 320 : HEIGHT / 240))
  vw=$((320 * s)) vh=$((240 * s)) vx=$(((WIDTH - vw) / 2)) vy=$(((HEIGHT - vh) / 2))
  xdotool mousemove --window "$wid" $((vx + 441 * vw / 640)) $((vy + 321 * vh / 400))

  local script=() step
  for step in "$@"; do
    script+=("${step%%|*}")
    # shellcheck disable=SC2086
    xdotool ${step#*|} || fail "xdotool ${step#*|}"
  done
  script_shot() {  # script_shot NAME extra-lines...
    local name=$1; shift
    printf '%s\n' "${script[@]}" "$@" >"$work/$name.txt"
    rm -rf "$work/script" && mkdir -p "$work/script/D"
    (cd "$work/script" && "$zorva" --script "$work/$name.txt" --screenshot "$work/$name.png") ||
      fail "script mode failed"
  }
  script_shot question Esc
  script_shot answered Esc z
  shot() {
    kill -0 "$zorva_pid" 2>/dev/null || fail "zorva ended early: $(cat "$work/zorva.err")"
    xwd -silent -id "$wid" | /usr/bin/convert xwd:- -crop "${vw}x${vh}+${vx}+${vy}" +repage \
      -sample '320x200!' -fill black -draw 'rectangle 214,154 226,166' png:"$work/window.png" ||
      return 1
  }
  shows() {
    shot || return 1
    differing=$(compare -metric AE "$work/window.png" "$1" null: 2>&1)
    [ "$differing" = 0 ]
  }
  keep() {
    local keep="$build/e2e-window-layouts"
    rm -rf "$keep" && mkdir -p "$keep" && cp "$work"/*.png "$work"/*.txt "$keep"/
    fail "$layout: $1 (kept in $keep)"
  }
  xdotool key --delay 5 Escape
  wait_for 100 shows "$work/question.png" ||
    keep "window and script screens differ in $differing pixels at the quit question"

  # The saved files have the layout's characters in their name, and the script's bytes.
  [ -f "$work/window/$file" ] || keep "no file $file; the window saved: $(ls -R "$work/window")"
  for f in "$file" "$file.\$"; do
    cmp -s "$work/window/$f" "$work/script/$f" || keep "$f differs from script mode's"
  done

  # The layout's Z is no yes: the question goes and the editor goes on.
  xdotool key --delay 5 "$no_key"
  wait_for 100 shows "$work/answered.png" || keep "the layout's Z did not answer no ($differing pixels)"
  xdotool key --delay 5 Escape "$yes_key"
  wait_for 50 bash -c "! kill -0 $zorva_pid 2>/dev/null" || fail "$layout: zorva did not end on the layout's Y"
  wait "$zorva_pid"; rc=$?
  zorva_pid=
  expect_eq "$rc" 0 "$layout: exit code after quitting ($(tail -n 20 "$work/zorva.err"))"
  echo "window layouts, $layout: ok"
}

# Each step: the script line (US key names, or the character the layout types), then what
# xdotool presses for it on the layout.
key() { echo "key --delay 5 ${kc[$1]}"; }
with() { echo "keydown ${kc[$1]} key --delay 5 ${kc[$2]} keyup ${kc[$1]}"; }

# French: the file name D/AQZWM@#ê through the keys labelled so (ê is ^ then e), the prompt ended
# by Ctrl+M; then W on its own key (where US has Z) toggles the default palette and back while
# Z (US W) does nothing, M (US ;) remaps; AltGr+à is @, AltGr+" is #, Shift+: is /; Alt+& and
# Alt+' are Alt+1 and Alt+4, and AltGr+à again is @, not Alt+0.
run_layout fr before "${kc[w]}" "${kc[y]}" 'D/AQZWM@#ê' \
  "F4|key --delay 5 F4" "d|$(key d)" "/|$(with lshift period)" \
  "a|$(key q)" "q|$(key a)" "z|$(key w)" "w|$(key z)" "m|$(key semicolon)" \
  "@|$(with altgr 0)" "#|$(with altgr 3)" "pair 0x88 0x12|$(key lbracket) $(key e)" \
  "Ctrl+m|$(with lctrl semicolon)" \
  "Right|key --delay 5 Right" "x|$(key x)" "w|$(key z)" "z|$(key w)" "m|$(key semicolon)" \
  "w|$(key z)" ",|$(key m)" "@|$(with altgr 0)" "Down|key --delay 5 Down" "x|$(key x)" \
  "#|$(with altgr 3)" "/|$(with lshift period)" "Alt+1|$(with lalt 1)" "Alt+4|$(with lalt 4)" \
  "@|$(with altgr 0)"

# German, switched to while zorva runs: D/ZYQ@#é (Z on US Y, Y on US Z, AltGr+Q is @, # left of
# Enter, acute then e); then @ and #, / as Shift+7, and - where US has /.
run_layout de running "${kc[y]}" "${kc[z]}" 'D/ZYQ@#é' \
  "F4|key --delay 5 F4" "d|$(key d)" "/|$(with lshift 7)" \
  "z|$(key y)" "y|$(key z)" "q|$(key q)" "@|$(with altgr q)" "#|$(key backslash)" \
  "pair 0x82 0x12|$(key equals) $(key e)" "Enter|key --delay 5 ${kc[enter]}" \
  "Right|key --delay 5 Right" "x|$(key x)" "@|$(with altgr q)" "Down|key --delay 5 Down" \
  "x|$(key x)" "#|$(key backslash)" "Minus|$(key slash)" "/|$(with lshift 7)" \
  "Alt+1|$(with lalt 1)" "Alt+4|$(with lalt 4)"
