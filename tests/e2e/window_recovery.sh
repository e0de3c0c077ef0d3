#!/usr/bin/env bash
# Unsaved work survives the end of a window run, however it ends: kill -9 a moment after the
# last change, each termination signal right after it, the X server going away. Each time the
# recovery file brings back the picture and the palette byte for byte (zorva --recover saves
# them), a new run names it on standard error and in the title, and a window run that
# recovers it shows the very screen and removes the file once the user quits with yes.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/x_server.bash"
build=$(realpath -m "$1")
program zorva "$build"
for tool in Xvfb xdotool xwd compare /usr/bin/convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (xvfb xdotool x11-apps imagemagick)"
done
ulimit -c 0  # SIGQUIT leaves no core file
export XDG_STATE_HOME="$work/state"
state="$XDG_STATE_HOME/zorva"

xvfb_pid= pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_x_server

# The change: two dots, then colour 15 made redder and greener in the palette editor. The visit
# is a change that ends inside the palette editor with a row copied; the recovered run then
# pastes the row elsewhere and leaves, which needs the visit's row buffer.
change_keys=(x Right x Tab r r g Tab)
visit_keys=(x Right x Tab r r g Delete Down Down)
finish_visit=(Insert Tab)
save_lines=(F4 '"OUT.SPR"' Enter Shift+F10 '"OUT.PAL"' Enter)
# As script lines: xdotool's key names are the script's but for Delete and Insert.
lines() { printf '%s\n' "$@" | sed 's/^Delete$/Del/; s/^Insert$/Ins/'; }
lines "${save_lines[@]}" >"$work/save.txt"
lines "${finish_visit[@]}" "${save_lines[@]}" >"$work/finish-and-save.txt"
# What each change shows, and the files its work saves to, from script mode.
expect() {  # expect NAME keys...
  local name=$1; shift
  mkdir "$work/$name"
  lines "$@" >"$work/$name.txt"
  (cd "$work/$name" && "$zorva" --script "$work/$name.txt" --screenshot "$work/$name.png") ||
    fail "script mode failed"
}
expect change "${change_keys[@]}"
expect change-saved "${change_keys[@]}" "${save_lines[@]}"
expect visit "${visit_keys[@]}"
expect visit-saved "${visit_keys[@]}" "${finish_visit[@]}" "${save_lines[@]}"
cmp -s "$work/change-saved/OUT.PAL" "$work/visit-saved/OUT.PAL" && fail "the row paste changed nothing"

# Starts zorva in a window in directory $1 with further arguments; sets pid and wid.
start_zorva() {
  local dir=$1; shift
  mkdir -p "$dir" && rm -f "$work/ready"
  (cd "$dir" && ZORVA_READY_FILE="$work/ready" exec "$zorva" "$@" >"$dir/out" 2>"$dir/err") &
  pid=$!
  pids+=("$pid")
  wait_for 100 test -s "$work/ready" || fail "no first frame from zorva: $(cat "$dir/err")"
  wid=$(head -n 1 "$work/ready")
  xdotool windowfocus --sync "$wid" || fail "cannot focus the window"
  # The pointer (the editor draws a cross under it) goes to an empty spot between the grid and
  # the palette, screen pixel (220, 160), which the comparison leaves out.
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local s=$((WIDTH / 320 < HEIGHT / 240 ? WIDTH / 320 : HEIGHT / 240))
  vw=$((320 * s)) vh=$((240 * s)) vx=$(((WIDTH - vw) / 2)) vy=$(((HEIGHT - vh) / 2))
  xdotool mousemove --window "$wid" $((vx + 441 * vw / 640)) $((vy + 321 * vh / 400))
}
# Whether the window shows the screen in $1 (a screenshot of script mode, which has no cross).
shows() {
  xwd -silent -id "$wid" | /usr/bin/convert xwd:- -crop "${vw}x${vh}+${vx}+${vy}" +repage \
    -sample '320x200!' -fill black -draw 'rectangle 214,154 226,166' png:"$work/window.png" ||
    return 1
  [ "$(compare -metric AE "$work/window.png" "$1" null: 2>&1)" = 0 ]
}
records() { ls "$state"/*.recovery 2>/dev/null | wc -l; }
records_are() { [ "$(records)" = "$1" ]; }
ended() {  # waits for zorva $pid to end; sets status to its exit status
  wait_for 50 bash -c "! kill -0 $pid 2>/dev/null" || fail "zorva did not end"
  status=0
  wait "$pid" || status=$?
}
# zorva --recover in script mode runs the script $2 on what the record holds; the files saved
# must be those of the run that was not cut off, $3.
check_recovered() {
  local what=$1 script=$2 expected=$work/$3
  [ "$(records)" = 1 ] || fail "$what: expected one recovery file, found: $(ls -la "$state" 2>&1)"
  [ "$(stat -c %a "$state")" = 700 ] || fail "$what: the directory is not private"
  [ "$(stat -c %a "$state"/*.recovery)" = 600 ] || fail "$what: the file is not private"
  rm -rf "$work/recovered" && mkdir "$work/recovered"
  (cd "$work/recovered" && "$zorva" --recover --script "$script") 2>"$work/recover.err" ||
    fail "$what: zorva --recover failed: $(cat "$work/recover.err")"
  cmp -s "$work/recovered/OUT.SPR" "$expected/OUT.SPR" || fail "$what: the picture differs"
  cmp -s "$work/recovered/OUT.PAL" "$expected/OUT.PAL" || fail "$what: the palette differs"
  [ "$(records)" = 1 ] || fail "$what: a script run must leave the record alone"
  echo "$what: recovered"
}

# kill -9 a second and a half after the change: the record was written while zorva idled, and
# not again while nothing happened.
rm -rf "$state"
start_zorva "$work/run"
first_pid=$pid
xdotool key --delay 5 "${change_keys[@]}"
wait_for 100 shows "$work/change.png" || fail "the window never showed the change"
sleep 1
record=$(ls "$state"/*.recovery 2>/dev/null) || fail "no record a second after the change"
written=$(stat -c '%i %Y' "$record")
sleep 0.5
expect_eq "$(stat -c '%i %Y' "$record")" "$written" "the record, written again with no change"
# Meanwhile a second zorva neither offers the running one's record nor shares its file.
start_zorva "$work/second"
grep -q "can be recovered" "$work/second/err" && fail "a running zorva's record was offered"
xdotool key --delay 5 x
wait_for 30 records_are 2 || fail "the second zorva keeps no record of its own"
kill -9 "$pid"
ended
rm "$(ls "$state"/*.recovery | grep -vx "$record")"
pid=$first_pid
kill -9 "$pid"
ended
expect_eq "$status" 137 "exit status after kill -9"
check_recovered "kill -9" "$work/save.txt" change-saved

# Each termination signal right after a change, in the middle of a palette editor visit:
# written on the way out, the visit with it.
for signal in TERM HUP INT QUIT; do
  rm -rf "$state"
  start_zorva "$work/run"
  xdotool key --delay 5 "${visit_keys[@]}"
  wait_for 100 shows "$work/visit.png" || fail "$signal: the window never showed the change"
  kill -s "$signal" "$pid"
  ended
  expect_eq "$status" $((128 + $(kill -l "$signal"))) "exit status after SIG$signal"
  check_recovered "SIG$signal" "$work/finish-and-save.txt" visit-saved
done

# The X server goes away under it.
rm -rf "$state"
start_zorva "$work/run"
xdotool key --delay 5 "${visit_keys[@]}"
wait_for 100 shows "$work/visit.png" || fail "the window never showed the change"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
ended
expect_eq "$status" 1 "exit status when the display goes away"
grep -q "connection to the display was lost" "$work/run/err" || fail "no word on the lost display"
check_recovered "the X server ended" "$work/finish-and-save.txt" visit-saved
start_x_server

# A new run names the ended run's work on standard error and in its title; it quits with
# nothing of its own to keep, and the ended run's record stays.
start_zorva "$work/run"
grep -q "unsaved work of an ended run can be recovered" "$work/run/err" ||
  fail "no notice on standard error: $(cat "$work/run/err")"
grep -q "zorva --recover" <<<"$(xdotool getwindowname "$wid")" || fail "no notice in the title"
xdotool key --delay 5 Escape y
ended
expect_eq "$status" 0 "exit status after Esc, Y"
[ "$(records)" = 1 ] || fail "another run's record went"

# A window run recovers it: the screen as it was, in the middle of the palette editor visit, and
# the record gone once the user quits.
start_zorva "$work/run" --recover
wait_for 100 shows "$work/visit.png" || fail "the recovered window shows another screen"
xdotool key --delay 5 Tab Escape y  # the palette editor visit ends first
ended
expect_eq "$status" 0 "exit status of the recovered run"
expect_eq "$(ls -A "$state")" "" "the recovery directory after quitting with yes"
echo "window recovery: ok"
