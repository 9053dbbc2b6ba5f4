#!/bin/bash
# Runs the test suite with the computer's clock moved (libfaketime, Debian's `faketime` package), to
# find tests whose outcome depends on the real date. The tests' clock starts on the demo's day
# whatever the date (docs/testing.md), so the suite passes at any date; a failure here is a test
# that reads the computer's clock past it.
#
#   tools/suite-at-date.sh [-j JOBS] [-R REGEX] [-b BUILD_DIR] WHEN...
#
#   WHEN        a libfaketime time: an offset ("+15d", "+400d", "-2y") or a day ("@2028-02-29 10:00:00"),
#               which then runs on from there
#   -j JOBS     tests at once (default 3)
#   -R REGEX    only the tests whose name matches
#   -b DIR      the build folder (default ./build)
#
# Prints, for each WHEN, the tests that failed; CTest's log of each run is kept in
# BUILD_DIR/suite-at-date/. Exits 1 when any failed.
set -u
jobs=3
regex=
build=build
while getopts "j:R:b:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    R) regex=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '6,13p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { sed -n '6,13p' "$0"; exit 2; }
build=$(cd "$build" && pwd) || exit 2
lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -f "$lib" ] || { echo "libfaketime is missing: apt-get install faketime" >&2; exit 2; }
out=$build/suite-at-date
mkdir -p "$out"

failed=0
for when in "$@"; do
  log=$out/$(echo "$when" | tr -c 'A-Za-z0-9+-' '_').log
  # FAKETIME_DONT_RESET: child processes keep the moved clock, not one moved again from their start.
  (cd "$build" && FAKETIME="$when" FAKETIME_DONT_RESET=1 LD_PRELOAD=$lib \
    ctest -j "$jobs" --timeout 600 ${regex:+-R "$regex"} >"$log" 2>&1)
  fails=$(sed -n 's/^ *[0-9]* - \(.*\) (\(.*\))$/\1 (\2)/p' "$log")
  echo "== $when: $(grep -o '[0-9]*% tests passed.*' "$log")"
  [ -z "$fails" ] || { echo "$fails"; failed=1; }
done
exit $failed
