#!/usr/bin/env bash
# The editor is free of any host: nothing under src/editor includes a header of src/host, SDL,
# libpng or the system beyond standard C++. Within the editor, the device layer draws nothing of
# the editor's screen: of screen/ it may read the layout's coordinates only.
set -u
root=$1
cd "$root/src/editor" || exit 1
status=0
report() { echo "FAIL: $1"; status=1; }

while IFS= read -r hit; do report "host or system header: $hit"; done < <(
  grep -rnE '^\s*#\s*include\s*[<"](host/|SDL|png\.h|pngconf\.h|zlib\.h|X11/|unistd\.h|fcntl\.h|dirent\.h|pthread\.h|termios\.h|dlfcn\.h|poll\.h|signal\.h|sys/|netinet/|arpa/)' .)

while IFS= read -r hit; do report "device layer reaches into the screen: $hit"; done < <(
  grep -rnE '^\s*#\s*include\s*"editor/screen/' device | grep -v '"editor/screen/layout.h"')

[ "$status" = 0 ] && echo "editor layers: ok"
exit $status
