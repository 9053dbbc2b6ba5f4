#!/bin/bash
# Runs each test function of each test program alone: the program started by hand (not through
# CTest) once per function, as a developer starts it to look into one. A function that passes only
# after another one ran, or a program that needs CTest's environment, fails here.
#
#   tools/functions-alone.sh [-j JOBS] [-R REGEX] [-t SECONDS] [BUILD_DIR]
#
#   -j JOBS     functions run at once (default 4)
#   -R REGEX    only the test programs whose name matches
#   -t SECONDS  a function still running after this fails (default 120)
#   BUILD_DIR   the build folder (default ./build)
#
# Prints one line per failing function, then how many functions ran and how many failed; the
# output of each failure is kept in BUILD_DIR/functions-alone/. Exits 1 when any failed.
set -u
jobs=4
regex=.
limit=120
while getopts "j:R:t:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    R) regex=$OPTARG ;;
    t) limit=$OPTARG ;;
    *) sed -n '5,11p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=$(cd "${1:-build}" && pwd) || exit 2
bin=$build/testbin
out=$build/functions-alone
rm -rf "$out"
mkdir -p "$out"

# The Qt Test programs CTest knows, by name (a program CTest runs function by function is named
# once, without the function).
programs=$(cd "$build" && ctest -N | sed -n 's/^ *Test *#[0-9]*: *//p' | sed 's/\..*//' | sort -u |
  grep -E -- "$regex" | while read -r name; do [ -x "$bin/$name" ] && echo "$name"; done)
[ -n "$programs" ] || { echo "no test programs in $bin" >&2; exit 2; }

list=$out/functions
: > "$list"
for p in $programs; do
  functions=$(cd "$out" && env -u YV_INSTALL_ROOT -u YV_TEST_SOURCE_DIR -u QT_QPA_PLATFORM "$bin/$p" -functions 2>/dev/null |
    sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)()$/\1/p')
  if [ -z "$functions" ]; then
    echo "$p (no functions listed)" >> "$out/failed"
    continue
  fi
  for f in $functions; do echo "$p $f" >> "$list"; done
done

run_one() {
  local p=$1 f=$2 log=$out/$1.$2.log
  local work
  work=$(mktemp -d)
  # In a folder of its own, without the variables CTest would set.
  if (cd "$work" && env -u YV_INSTALL_ROOT -u YV_TEST_SOURCE_DIR -u QT_QPA_PLATFORM timeout -k 10 "$limit" "$bin/$p" "$f") > "$log" 2>&1; then
    rm -f "$log"
  else
    echo "$p $f" >> "$out/failed"
    echo "FAIL $p $f (output: $log)"
  fi
  rm -rf "$work"
}
export -f run_one
export bin out limit

xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ < "$list"

total=$(wc -l < "$list")
failed=$( [ -f "$out/failed" ] && wc -l < "$out/failed" || echo 0)
echo "$total functions of $(echo "$programs" | wc -l) programs run alone, $failed failed"
[ "$failed" -eq 0 ]
