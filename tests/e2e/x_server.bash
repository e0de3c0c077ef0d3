# What the end-to-end scripts of the real window share (sourced after lib.bash): an X server
# of their own, a poll, and the leak report of a library that is not ours.

# Polls a condition for up to $1 tenths of a second.
wait_for() {
  local tries=$1; shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# In a sanitizer build, libdbus (opened by SDL's X11 driver for input methods) keeps an
# allocation past exit; that one library's leaks are not ours to report.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# At exit: the editor and the X server stop, and the work directory goes.
xvfb_pid= zorva_pid=
cleanup() {
  [ -n "$zorva_pid" ] && kill "$zorva_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb, sets xvfb_pid and DISPLAY, and turns key repeat off (xdotool holds keys).
# Without -noreset the server resets when its last client leaves, and lock states with it.
start_x_server() {
  rm -f "$work/display.txt"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display.txt" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 50 test -s "$work/display.txt" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display.txt")"
  xset r off
}
