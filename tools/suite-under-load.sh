#!/usr/bin/env bash
# Runs the whole suite several times in a row under load and lists every test that failed at least
# once, to find tests that race with the program they drive (they pass alone and fail on a busy
# machine). Run it on a built tree.
#
# Usage: bash tools/suite-under-load.sh [-n RUNS] [-j JOBS] [-b BUSY] [-- ctest options...] [build-dir]
#   -n RUNS  times the suite runs (default 3)
#   -j JOBS  tests at once (default three times the cores this process may use, as tools/check.sh)
#   -b BUSY  busy processes kept running beside the suite, each a plain loop on one core (default 0)
# On two cores as CI has them: taskset -c 0,1 bash tools/suite-under-load.sh
# Exits non-zero when any test failed in any run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs=3
jobs=$(($(nproc) * 3))
busy=0
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    -b) busy="$2"; shift 2 ;;
    --) shift; while [ $# -gt 1 ]; do extra+=("$1"); shift; done ;;
    *) break ;;
  esac
done
build="${1:-$here/build}"
[ -f "$build/CTestTestfile.cmake" ] || { echo "suite-under-load: no built tree in $build" >&2; exit 2; }

busy_pids=()
stop_busy() {
  for p in "${busy_pids[@]}"; do kill "$p" 2>/dev/null || true; done
}
trap stop_busy EXIT
for ((i = 0; i < busy; i++)); do
  # Bounded: a loop that ends by itself after two hours if this script is killed hard.
  timeout 7200 bash -c 'while :; do :; done' &
  busy_pids+=("$!")
done

declare -A failed_in=()
log_dir="$(mktemp -d)"
echo "suite-under-load: $runs runs at ctest -j $jobs on $(nproc) cores, $busy busy loops; logs in $log_dir"
for ((r = 1; r <= runs; r++)); do
  start=$(date +%s)
  failed_log="$build/Testing/Temporary/LastTestsFailed.log"
  rm -f "$failed_log"
  set +e
  ctest --test-dir "$build" -j "$jobs" --timeout 600 --output-on-failure "${extra[@]}" > "$log_dir/run$r.log" 2>&1
  status=$?
  set -e
  summary="$(grep -E 'tests passed|tests failed' "$log_dir/run$r.log" | tail -1)"
  echo "run $r: $summary ($(( $(date +%s) - start )) s)"
  if [ "$status" -ne 0 ] && [ -f "$failed_log" ]; then
    while IFS=: read -r _ name; do
      failed_in["$name"]+=" $r"
    done < "$failed_log"
  fi
done

if [ "${#failed_in[@]}" -eq 0 ]; then
  echo "suite-under-load: no test failed in $runs runs"
  exit 0
fi
echo "suite-under-load: tests that failed at least once (run numbers; output in $log_dir/runN.log):"
for name in "${!failed_in[@]}"; do
  echo "  $name:${failed_in[$name]}"
done
exit 1
