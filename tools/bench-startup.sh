#!/usr/bin/env bash
# Start-up benchmark, run by hand: the time from starting YorvanTiv to its login window, over a few
# runs, with the default start-up pause (YV_STARTUP_PAUSE_MS changes it) and every plug-in of the
# tree loaded. The tree needs its configuration first (tools/demo.sh writes it); no server needs to
# run. Without a DISPLAY the runs go under xvfb-run.
# Usage: bash tools/bench-startup.sh [tree] [runs]     (default: build/tree, 5 runs)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tree="$(cd "${1:-$here/build/tree}" && pwd)"
runs="${2:-5}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" "$tree" "$runs"
fi
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
log="$tree/bin/debug.log"
echo "bench-startup: $tree, plug-ins: $(ls "$tree/plugins" | tr '\n' ' ')"
total=0
for i in $(seq 1 "$runs"); do
  before=$(stat -c %s "$log" 2>/dev/null || echo 0)
  start=$(date +%s%N)
  "$tree/bin/YorvanTiv" >/dev/null 2>&1 &
  pid=$!
  # The client logs this line as it shows the login window.
  until tail -c +"$((before + 1))" "$log" 2>/dev/null | grep -q "YVQWorkbench: login window shown."; do
    if ! kill -0 "$pid" 2>/dev/null; then echo "bench-startup: the client ended early" >&2; exit 1; fi
    sleep 0.01
  done
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  total=$((total + ms))
  echo "run $i: $ms ms"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
echo "mean: $((total / runs)) ms"
