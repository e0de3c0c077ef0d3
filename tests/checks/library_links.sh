#!/usr/bin/env bash
# Every target links the library of each header it includes, directly or through the libraries
# it links: pngout, which includes editor headers, links the editor. The include directory is
# src for them all, so the compiler would not notice a missing link until a function behind
# such a header is called. The targets, their folders and their links come from the build
# directory ($2): library_links.txt, written by CMake. A header of a program (a test's own
# fixture) is that program's business, and a header made by the build is not checked.
set -u
root=$1
links=$2/library_links.txt
[ -s "$links" ] || { echo "FAIL: no list of targets at $links"; exit 1; }
cd "$root" || exit 1
status=0

declare -A target_of links_of is_library reach_of
folders=()
while read -r folder name type rest; do
  target_of[$folder]=$name
  links_of[$name]=$rest
  [ "$type" = EXECUTABLE ] || is_library[$name]=1
  folders+=("$folder")
done <"$links"

# owner PATH: sets $owned to the target of the deepest recorded folder (or file) holding PATH.
owner() {
  local best="" folder
  for folder in "${folders[@]}"; do
    if [[ $1 == "$folder" || $1 == "$folder"/* ]] && ((${#folder} > ${#best})); then
      best=$folder
    fi
  done
  owned=${best:+${target_of[$best]}}
}

# reachable NAME: " NAME and every target it links, through the links of those it links ".
reachable() {
  local -A seen=([$1]=1)
  local queue=("$1") name next
  while ((${#queue[@]})); do
    name=${queue[0]}
    queue=("${queue[@]:1}")
    for next in ${links_of[$name]:-}; do
      [ -n "${links_of[$next]+set}" ] && [ -z "${seen[$next]:-}" ] || continue
      seen[$next]=1
      queue+=("$next")
    done
  done
  reach_of[$1]=" ${!seen[*]} "
}

files=0 includes=0
while IFS= read -r -d '' file; do
  owner "$file"
  self=$owned
  [ -n "$self" ] || continue
  [ -n "${reach_of[$self]+set}" ] || reachable "$self"
  files=$((files + 1))
  while IFS= read -r line; do
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    header=${BASH_REMATCH[1]}
    [[ $header != *../* ]] ||
      { echo "FAIL: $file includes $header: name it by its path below src or tests"; status=1; continue; }
    # As the compiler looks: beside the file first, then below src and tests.
    found=""
    for path in "${file%/*}/$header" "src/$header" "tests/$header"; do
      [ -f "$path" ] && { found=$path; break; }
    done
    [ -n "$found" ] || continue
    owner "$found"
    [ -n "$owned" ] && [ -n "${is_library[$owned]:-}" ] || continue
    includes=$((includes + 1))
    [[ ${reach_of[$self]} == *" $owned "* ]] ||
      { echo "FAIL: $file ($self) includes $header of $owned, which $self does not link"; status=1; }
  done <"$file"
done < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -zu)
((files > 100 && includes > 100)) || { echo "FAIL: only $files files, $includes includes"; exit 1; }
[ "$status" = 0 ] && echo "library links: $includes includes of libraries in $files files ok"
exit $status
