# Sourced by the window benchmarks: a work directory ($work) and an Xvfb of their own at
# 1920x1080x24 as DISPLAY, both gone when the script exits.
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display.txt" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 50; i++)); do [ -s "$work/display.txt" ] && break; sleep 0.1; done
[ -s "$work/display.txt" ] || { echo "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display.txt")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
