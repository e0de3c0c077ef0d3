#!/usr/bin/env bash
# The README's first five minutes: its script still draws the checked-in screenshot, index for
# index and colour for colour, so the README cannot show a screen the editor no longer draws;
# and the steps the README gives after it (save the palette, save the picture, convert both
# to PNG) work and keep the ramp's colours.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
indices="$(realpath -m "$1")/tests/png_indices"
[ -x "$indices" ] || fail "no png_indices at $indices"
root=$(cd "$(dirname "$0")/../.." && pwd)
script=$root/docs/first-five-minutes.txt
shot=$root/docs/first-five-minutes.png
read -ra args < <(sed -n 's/^#   zorva \(.*\) --script .*/\1/p' "$script")
((${#args[@]})) || fail "no command line in the head of $script"
grep -qF "zorva ${args[*]}" "$root/README.md" || fail "README.md does not start zorva ${args[*]}"
cd "$work"

"$zorva" "${args[@]}" --script "$script" --screenshot now.png || fail "the walk-through fails"
stale="the README's screenshot is not what this build draws: run scripts/make-screenshot"
[ "$("$indices" now.png)" = "$("$indices" "$shot")" ] || fail "$stale (indices differ)"
[ "$("$indices" --palette now.png)" = "$("$indices" --palette "$shot")" ] ||
  fail "$stale (colours differ)"

# Then, as the README goes on: Shift-F10 saves the palette as BALL.PAL, Alt-X offers ball.spr.
{ cat "$script"; printf '%s\n' Shift+F10 '"ball"' Enter Alt+X Enter; } > session.txt
"$zorva" "${args[@]}" --script session.txt || fail "saving at the end of the walk-through fails"
[ -f BALL.PAL ] && [ -f ball.spr ] || fail "no BALL.PAL and ball.spr: $(ls)"
"$zorva" --to-png ball.spr ball.png --palette BALL.PAL || fail "--to-png fails"
# The middle of the disc is the ramp's last colour, which is not black in BALL.PAL.
expect_eq "$(convert ball.png -format '%[fx:p{12,12}.r > 0.5]' info:)" 1 "the disc's colour"
echo "walk-through: ok"
