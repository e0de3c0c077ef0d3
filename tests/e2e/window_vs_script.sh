#!/usr/bin/env bash
# zorva in a real SDL window under Xvfb, driven by xdotool, must end on the very screen that
# script mode gives for the same keys and click: the window's BIOS keys, shift flags, Num Lock,
# mouse mapping, scaling and colours against the headless host, compared pixel for pixel; with
# one --seed, random colours come out the same in both.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/x_server.bash"
build=$(realpath -m "$1")
program zorva "$build"
for tool in Xvfb xdotool xwd xset compare /usr/bin/convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (xvfb xdotool x11-apps x11-xserver-utils imagemagick)"
done

start_x_server

# One run per shape of the picture: shape_h is its height in the window's layout (240 for the
# 4:3 of a VGA monitor, 200 with square pixels).
run_shape() {
  shape=$1 shape_h=$2; shift 2
  options=("$@")
  rm -rf "$work/window" "$work/script" "$work/ready" && mkdir "$work/window" "$work/script"
  cd "$work/window"
  ZORVA_READY_FILE="$work/ready" "$zorva" "${options[@]}" >"$work/zorva.out" 2>"$work/zorva.err" &
  zorva_pid=$!
  wait_for 100 test -s "$work/ready" || fail "no first frame from zorva: $(cat "$work/zorva.err")"
  wid=$(head -n 1 "$work/ready")
  [ "$wid" != 0 ] || wid=$(xdotool search --sync --name '^zorva$' | head -n 1)
  xdotool windowfocus --sync "$wid" || fail "cannot focus the window"

  # Where the picture sits in the window (the host's layout: largest whole scale, centred).
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  s=$((WIDTH / 320 < HEIGHT / shape_h ? WIDTH / 320 : HEIGHT / shape_h))
  vw=$((320 * s)) vh=$((shape_h * s)) vx=$(((WIDTH - vw) / 2)) vy=$(((HEIGHT - vh) / 2))
  # The window pixel at the centre of screen pixel (x, y).
  window_x() { echo $((vx + (2 * $1 + 1) * vw / 640)); }
  window_y() { echo $((vy + (2 * $1 + 1) * vh / 400)); }

  # The same input twice: as xdotool commands for the window, as script lines for the headless run.
  script=()
  send() {  # send "script line" xdotool-arguments...
    script+=("$1"); shift
    xdotool "$@" || fail "xdotool $*"
  }
  send Right         key --delay 5 Right
  send Right         key --delay 5 Right
  send Shift+Right   key --delay 5 shift+Right       # paints one step on, ends two steps away
  send Down          key --delay 5 Down
  send x             key --delay 5 x
  send KP2           key --delay 5 88                # keypad 2 with Num Lock off: Down
  send Shift+KP6     keydown 50 key --delay 5 85 keyup 50   # keypad 6 + Shift: the digit, paints here
  send RShift+Right  keydown 62 key --delay 5 Right keyup 62
  send "numlock on"  key --delay 5 Num_Lock
  send KP3           key --delay 5 89                # now the digit 3: no command
  send Shift+KP9     keydown 50 key --delay 5 81 keyup 50   # Num Lock xor Shift: PgUp, paints
  send Alt+1         key --delay 5 alt+1             # zoom 1
  send l             key --delay 5 l
  send Alt+4         key --delay 5 alt+4             # zoom 4
  send Ctrl+Left     key --delay 5 ctrl+Left
  send k             key --delay 5 k
  click_x=41 click_y=27  # a grid cell at zoom 4
  send "click $click_x $click_y left" \
    mousemove --window "$wid" "$(window_x $click_x)" "$(window_y $click_y)" click 1
  send Right         key --delay 5 Right
  send b             key --delay 5 b
  send "Shift+F7"    key --delay 5 shift+F7
  send F5            key --delay 5 F5                # a fresh 4x4 block of random colours:
  for i in 1 2 3; do send Down key --delay 5 Down; send Right key --delay 5 Right; done
  send Alt+F5        key --delay 5 alt+F5            # the same in both under one --seed
  send Esc           key --delay 5 Escape           # the quit question stays up for the screenshot
  xset q | grep -q "Num Lock: *on" || fail "Num Lock did not turn on in the X server"

  printf '%s\n' "${script[@]}" >"$work/input.txt"
  (cd "$work/script" && "$zorva" "${options[@]}" --script "$work/input.txt" --screenshot "$work/script.png") ||
    fail "script mode failed"

  # The window shows the keys' effect once the editor has handled them all: poll for the match.
  shot() {
    xwd -silent -id "$wid" |
      /usr/bin/convert xwd:- -crop "${vw}x${vh}+${vx}+${vy}" +repage -sample '320x200!' png:"$work/window.png"
  }
  same_screen() {
    kill -0 "$zorva_pid" 2>/dev/null || fail "zorva ended early: $(cat "$work/zorva.err")"
    shot || return 1
    differing=$(compare -metric AE "$work/window.png" "$work/script.png" null: 2>&1)
    [ "$differing" = 0 ]
  }
  if ! wait_for 100 same_screen; then
    keep="$build/e2e-window-vs-script"
    rm -rf "$keep" && mkdir -p "$keep" && cp "$work"/*.png "$work/input.txt" "$keep"/
    fail "$shape: window and script screens differ in $differing pixels (kept in $keep)"
  fi

  # Y answers the quit question: zorva ends the usual way.
  xdotool key y
  wait_for 50 bash -c "! kill -0 $zorva_pid 2>/dev/null" || fail "zorva did not end after Esc, Y"
  wait "$zorva_pid"; rc=$?
  zorva_pid=
  expect_eq "$rc" 0 "exit code after quitting ($(tail -n 20 "$work/zorva.err"))"
  # The server keeps its lock states (-noreset): Num Lock off again for the next run.
  xdotool key Num_Lock
  xset q | grep -q "Num Lock: *off" || fail "Num Lock did not turn off again"
  [ ! -s "$work/zorva.out" ] || fail "zorva wrote to standard output: $(cat "$work/zorva.out")"
  echo "window vs script, $shape: ok"
}

run_shape 4:3 240 --seed 7
run_shape square 200 --square-pixels --seed 7
