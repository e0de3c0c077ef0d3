#!/usr/bin/env bash
# Every end-to-end script starts a program of the build, and given a build directory without
# programs it fails at once, naming the program before anything else is said or run.
set -u
root=$1
empty=$(realpath -m "$2/no-programs")
[ ! -e "$empty" ] || { echo "FAIL: $empty is there"; exit 1; }
status=0
scripts=0
for script in "$root"/tests/e2e/*.sh; do
  scripts=$((scripts + 1))
  name=${script#"$root"/}
  if out=$(bash "$script" "$empty" 2>&1); then
    echo "FAIL: $name passed without programs"
    status=1
  elif [[ $out != "FAIL: "[a-z]*" is not built: no program at $empty/apps/"* ]]; then
    echo "FAIL: $name does not first name the missing program: $(head -c 300 <<<"$out")"
    status=1
  fi
done
((scripts > 10)) || { echo "FAIL: only $scripts end-to-end scripts"; exit 1; }
[ "$status" = 0 ] && echo "missing programs: $scripts end-to-end scripts name them"
exit $status
