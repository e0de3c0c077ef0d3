#!/usr/bin/env bash
# F12 in a real window under Xvfb: the screenshot is written and its name shows over the
# window's picture for two seconds, then the frame is as before. The notice is the window's
# alone: the screenshot file is the frame the window showed, without it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/x_server.bash"
build=$(realpath -m "$1")
program zorva "$build"
for tool in Xvfb xdotool xwd compare /usr/bin/convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (xvfb xdotool x11-apps imagemagick)"
done

start_x_server

mkdir "$work/window"
cd "$work/window"
ZORVA_READY_FILE="$work/ready" "$zorva" --square-pixels >"$work/zorva.out" 2>"$work/zorva.err" &
zorva_pid=$!
wait_for 100 test -s "$work/ready" || fail "no first frame from zorva: $(cat "$work/zorva.err")"
wid=$(head -n 1 "$work/ready")
[ "$wid" != 0 ] || wid=$(xdotool search --sync --name '^zorva$' | head -n 1)
xdotool windowfocus --sync "$wid" || fail "cannot focus the window"

shot() { xwd -silent -id "$wid" | /usr/bin/convert xwd:- png:"$work/$1.png"; }
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1; }
# The frame once the editor has drawn its start screen: two captures in a row agree.
settled() {
  shot before && sleep 0.2 && shot again && [ "$(differing before again)" = 0 ]
}
wait_for 20 settled || fail "the window's frame does not settle"
xdotool key --delay 5 F12
wait_for 50 bash -c 'ls zorva-*.png >/dev/null 2>&1' || fail "F12 wrote no screenshot"
name=$(ls zorva-*.png)
# The notice: white text on black along the bottom left of the picture.
wait_for 10 bash -c "xwd -silent -id $wid | /usr/bin/convert xwd:- png:$work/during.png &&
  [ \"\$(compare -metric AE $work/before.png $work/during.png null: 2>&1)\" != 0 ]" ||
  fail "nothing shows over the window after F12"
eval "$(xdotool getwindowgeometry --shell "$wid")"
s=$((WIDTH / 320 < HEIGHT / 200 ? WIDTH / 320 : HEIGHT / 200))
vx=$(((WIDTH - 320 * s) / 2)) vy=$(((HEIGHT - 200 * s) / 2))
# Only the band of one text line at the bottom of the picture changed.
band_h=$((16 * s)) band_y=$((vy + 200 * s - 16 * s))
/usr/bin/convert "$work/before.png" -fill black -draw "rectangle $vx,$band_y $((vx + 320 * s - 1)),$((vy + 200 * s - 1))" "$work/before_masked.png"
/usr/bin/convert "$work/during.png" -fill black -draw "rectangle $vx,$band_y $((vx + 320 * s - 1)),$((vy + 200 * s - 1))" "$work/during_masked.png"
expect_eq "$(differing before_masked during_masked)" 0 "pixels changed outside the notice's band"
white=$(/usr/bin/convert "$work/during.png" -crop "$((320 * s))x${band_h}+${vx}+${band_y}" +repage \
  -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:)
[ "$white" -gt $((40 * s * s)) ] || fail "the notice has too little ink: $white white pixels"

# Two seconds on, the frame is what it was.
sleep 2
wait_for 20 bash -c "xwd -silent -id $wid | /usr/bin/convert xwd:- png:$work/after.png &&
  [ \"\$(compare -metric AE $work/before.png $work/after.png null: 2>&1)\" = 0 ]" ||
  fail "the notice is still there after two seconds"

# The screenshot has no notice in it: it is the frame the window showed before F12.
/usr/bin/convert "$work/before.png" -crop "$((320 * s))x$((200 * s))+${vx}+${vy}" +repage \
  -sample '320x200!' "$work/before_screen.png"
expect_eq "$(compare -metric AE "$name" "$work/before_screen.png" null: 2>&1)" 0 \
  "the screenshot differs from the window's frame"

kill "$zorva_pid"; wait "$zorva_pid" 2>/dev/null; zorva_pid=
echo "window screenshot notice: ok"
