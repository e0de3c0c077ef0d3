#!/usr/bin/env bash
# A conversion that writes two files onto a disk with room for only one of them writes
# neither: both old files stay as they were, and nothing is left behind.
source "$(dirname "$0")/lib.bash"
program zorva "$1"
cd "$work"
mkdir disk
if ! mount -t tmpfs -o size=1m tmpfs disk 2>/dev/null; then
  echo "full disk: skipped (no tmpfs can be mounted here)"
  exit 0
fi
trap 'exec 3<&-; umount "$work/disk"; rm -rf "$work"' EXIT

# A 64x64 PNG: a picture file of 4098 bytes (two pages of the tmpfs) and a 768-byte palette.
{ printf '\x40\x40'; head -c 4096 /dev/urandom; } > in.spr
"$zorva" --to-png in.spr in.png || fail "--to-png failed"
printf 'old picture' > disk/NEW.SPR
printf 'old palette' > disk/NEW.PAL
# The old picture stays open, as in an image viewer, so replacing it frees no room.
exec 3<disk/NEW.SPR
free=$(df --output=avail -k disk | tail -1)
head -c $(((free - 8) * 1024)) /dev/zero > disk/filler
expect_eq "$(df --output=avail -k disk | tail -1 | tr -d ' ')" 8 "room left on the disk (KiB)"

out=$("$zorva" --from-png in.png disk/NEW.SPR --write-palette disk/NEW.PAL 2>&1); rc=$?
expect_eq "$rc" 1 "exit code on a full disk"
[[ "$out" == *"NEW.PAL"*"disk write error"* ]] || fail "full disk message: $out"
[ "$(head -c 20 disk/NEW.SPR)" = "old picture" ] || fail "the picture was replaced"
[ "$(head -c 20 disk/NEW.PAL)" = "old palette" ] || fail "the palette was replaced"
expect_eq "$(ls -A disk | tr '\n' ' ')" "NEW.PAL NEW.SPR filler " "files on the disk"
exec 3<&-

# With room for both, both are written.
rm disk/filler
"$zorva" --from-png in.png disk/NEW.SPR --write-palette disk/NEW.PAL || fail "conversion failed"
cmp -s disk/NEW.SPR in.spr || fail "the picture was not written"
expect_eq "$(stat -c %s disk/NEW.PAL)" 768 "palette size"
echo "full disk: ok"
