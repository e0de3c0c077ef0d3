#!/usr/bin/env bash
# Files dropped on the real window by the desktop's drag and drop (XDND, as a file manager does
# it), and the title's notices, read as a desktop reads them from another X client: a missing
# name on the command line is said until the next key; a drop opens the file and names the
# window; unsaved work is replaced only by a second drop; a foreign file is refused by name;
# of two files dropped together the first opens. The picture saved at the end is the file
# dropped last, byte for byte.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/x_server.bash"
build=$(realpath -m "$1")
program zorva "$build"
dropper="$build/tests/xdnd_drop"
[ -x "$dropper" ] || fail "no xdnd_drop at $dropper"
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing (xvfb xdotool x11-utils)"
done

start_x_server
export XDG_STATE_HOME="$work/state"  # no ended runs of other tests in the title

# A name with a space, which the drop's URI carries as %20.
pics="$work/my pics"
mkdir -p "$pics" "$work/run"
printf '\003\002\001\002\003\004\005\006' >"$pics/WALK.SPR"
cp "$pics/WALK.SPR" "$work/walk.orig"
{ printf 'GIF89a\002\000\002\000'; head -c 70 /dev/zero | tr '\0' ','; } >"$pics/anim.gif"

cd "$work/run"
ZORVA_READY_FILE="$work/ready" "$zorva" NEW.SPR >"$work/zorva.out" 2>"$work/zorva.err" &
zorva_pid=$!
wait_for 100 test -s "$work/ready" || fail "no first frame from zorva: $(cat "$work/zorva.err")"
wid=$(head -n 1 "$work/ready")
[ "$wid" != 0 ] || fail "the window is no X11 window"
xdotool windowfocus --sync "$wid" || fail "cannot focus the window"

title() { xdotool getwindowname "$wid"; }
title_is() { [ "$(title)" = "$1" ]; }
expect_title() {  # expect_title TITLE WHAT
  wait_for 50 title_is "$1" || fail "$2: title [$(title)], expected [$1]"
}
drop() { "$dropper" "$wid" "$@" || fail "the drop of $* was not taken"; }

# The window says it takes drops, and by which version of the protocol (as a number, not the
# atom xprop would name).
xprop -id "$wid" -f XdndAware 32c XdndAware | grep -q ' = 5$' ||
  fail "the window takes no drops: $(xprop -id "$wid" XdndAware)"

expect_title "NEW.SPR: no such file; a new picture - zorva" "a missing name at start-up"
xdotool key --delay 5 Right
expect_title "NEW.SPR - zorva" "the next key"

drop "$pics/WALK.SPR"
expect_title "$pics/WALK.SPR - zorva" "a drop with nothing unsaved"

xdotool key --delay 5 x
drop "$pics/anim.gif"
expect_title "$pics/anim.gif not opened: unsaved changes; drop it again to discard them - zorva" \
  "a drop over unsaved work"
drop "$pics/anim.gif"
expect_title "$pics/anim.gif is a GIF image, not a picture file; nothing opened - zorva" \
  "a foreign file dropped again"
xdotool key --delay 5 Right
expect_title "$pics/WALK.SPR - zorva" "the key after the refusal"

drop "$pics/WALK.SPR" "$pics/anim.gif"
expect_title \
  "$pics/WALK.SPR not opened: unsaved changes; drop it again to discard them; the other file dropped with it is not - zorva" \
  "two files over unsaved work"
drop "$pics/WALK.SPR" "$pics/anim.gif"
expect_title "$pics/WALK.SPR opened; the other file dropped with it is not - zorva" \
  "two files dropped again"

# Alt-X saves under the dropped file's name and quits: the dot is gone with the reload.
xdotool key --delay 5 alt+x Return
wait_for 50 bash -c "! kill -0 $zorva_pid 2>/dev/null" || fail "zorva did not quit"
wait "$zorva_pid"
status=$?
zorva_pid=
expect_eq "$status" 0 "exit status"
cmp -s "$pics/WALK.SPR" "$work/walk.orig" || fail "the saved picture is not the dropped file"
[ -e NEW.SPR ] && fail "NEW.SPR was written"
echo "window drop: ok"
