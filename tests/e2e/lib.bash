# Helpers shared by the end-to-end scripts (sourced, not run).
set -u
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected [$2], got [$1]"; }
# Sets the variable named $1 (zorva or datinc) to that program's path in the build directory
# $2; a program that is not there fails the test by name before anything runs.
program() {
  local path
  path="$(realpath -m "$2")/apps/$1/$1"
  [ -x "$path" ] || fail "$1 is not built: no program at $path (build the $1 target)"
  printf -v "$1" '%s' "$path"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
