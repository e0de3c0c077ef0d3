#!/usr/bin/env bash
# The editor is free of any host: nothing under src/editor includes a header of src/host, SDL,
# libpng or the system beyond standard C++. Within the editor the folders are layers: a folder
# includes its own headers and those of the folders below it, never one above.
set -u
root=$1
cd "$root/src/editor" || exit 1
status=0
report() { echo "FAIL: $1"; status=1; }

# The editor's folders, lowest first. Folders that share an entry are peers: neither includes
# the other.
layers=(text core device screen palette "commands files" session)

declare -A level
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do level[$folder]=$i; done
done

for dir in */; do
  dir=${dir%/}
  [ -n "${level[$dir]+set}" ] || report "folder $dir is in no layer of this check"
done

while IFS= read -r hit; do report "host or system header: $hit"; done < <(
  grep -rnE '^\s*#\s*include\s*[<"](host/|SDL|png\.h|pngconf\.h|zlib\.h|X11/|unistd\.h|fcntl\.h|dirent\.h|pthread\.h|termios\.h|dlfcn\.h|poll\.h|signal\.h|sys/|netinet/|arpa/)' .)

# A path that climbs out of its folder would hide which layer it reaches.
while IFS= read -r hit; do report "relative include: $hit"; done < <(
  grep -rnE '^\s*#\s*include\s*"[^"]*\.\./' .)

while IFS= read -r hit; do
  file=${hit%%:*}
  from=${file#./}
  from=${from%%/*}
  [[ $hit =~ \"editor/([a-z_]+)/ ]] && to=${BASH_REMATCH[1]}
  [ "$from" = "$to" ] && continue
  if [ -z "${level[$from]+set}" ] || [ -z "${level[$to]+set}" ]; then
    report "include between folders outside the layers: $hit"
  elif [ "${level[$to]}" -ge "${level[$from]}" ]; then
    report "$from includes $to, which is not below it: $hit"
  fi
done < <(grep -rnE '^\s*#\s*include\s*"editor/[a-z_]+/' .)

order=$(printf '%s < ' "${layers[@]// /, }")
[ "$status" = 0 ] && echo "editor layers: ok (${order% < })"
exit $status
