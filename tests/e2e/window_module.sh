#!/usr/bin/env bash
# A window run under Xvfb opens the window host's module from beside the program, and SDL and
# the X libraries with it, before its first frame; the runs without a window load none of them
# (headless_libraries.sh).
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/x_server.bash"
build=$(realpath -m "$1")
program zorva "$build"
for tool in Xvfb xset; do
  command -v "$tool" >/dev/null || fail "$tool is missing (xvfb x11-xserver-utils)"
done
export XDG_STATE_HOME="$work/state"

start_x_server

mkdir "$work/window"
cd "$work/window"
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" ZORVA_READY_FILE="$work/ready" "$zorva" \
  >"$work/zorva.out" 2>"$work/zorva.err" &
zorva_pid=$!
wait_for 100 test -s "$work/ready" || fail "no first frame from zorva: $(cat "$work/zorva.err")"
objects=$(cat "$work"/ld.* | sed -n 's/^ *[0-9]*:[[:space:]]*file=\([^ ]*\) .*/\1/p' | sort -u)
module=$(find "$(dirname "$zorva")/../lib" -name zorva-window.so -exec realpath {} +)
grep -qxF "$module" <<<"$objects" || fail "the window run does not load $module: $objects"
for library in libSDL2 libX11; do
  grep -q "$library" <<<"$objects" || fail "the window run does not load $library: $objects"
done
echo "window module: ok"
