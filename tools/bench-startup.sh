#!/usr/bin/env bash
# Start-up benchmark, run by hand (not a test): the real client under Xvfb, every plug-in of the
# tree installed, the default start-up pause of 1 s. Each run starts YorvanTiv, waits for its login
# window, types the administrator's name and password, presses Return and waits for the main window
# with the server's menus. It prints, per run and as medians:
#   login   the start of the process to the login window shown
#   main    Return to the main window shown with its menus built
# in milliseconds, as ratios to the pause the run measured (on a busy machine the pause stretches
# less than the work around it, so compare ratios there), and the processor time the client used
# in each (less sensitive to other load than the wall clock). The load average is printed with
# every run. The client's own timed trace (YV_STARTUP_TRACE=1) gives the figures; the trace of the
# last run is printed at the end, phase by phase.
#
# Usage: bash tools/bench-startup.sh [tree] [runs]     (default: build/tree, 5 runs after a warm-up)
# The script starts a stand-in of its own on a free port with a fresh store in a temporary folder and
# writes the tree's configuration to point at it (the demo writes it again when it starts). Pin it
# to processors with taskset (taskset -c 2,3 bash tools/bench-startup.sh) to keep other work away.
# Needs Xvfb and xdotool (tools/install-deps.sh installs both).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tree="$(cd "${1:-$here/build/tree}" && pwd)"
runs="${2:-5}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "bench-startup: $tool is missing" >&2; exit 1; }
done
for program in YorvanTiv YorvanStandin; do
  [ -x "$tree/bin/$program" ] || { echo "bench-startup: $tree/bin/$program was not built" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb=""
standin=""
client=""
cleanup() {
  for pid in $client $standin $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display of our own, so that nothing else on the machine shares it.
display=""
for n in $(seq 60 160); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "bench-startup: no free display" >&2; exit 1; }
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

password="bench-$(date +%s)-$RANDOM"
rm -f "$tree/config/request_mapping.xml"
YV_STANDIN_ADMIN_PASSWORD="$password" "$tree/bin/YorvanStandin" --port 0 --store "$work/store.sqlite" \
  --files "$work/files" --write-config "$tree" >"$work/standin.out" 2>"$work/standin.log" &
standin=$!
for _ in $(seq 1 200); do
  grep -q "configuration written" "$work/standin.out" 2>/dev/null && break
  kill -0 "$standin" 2>/dev/null || { cat "$work/standin.log" >&2; exit 1; }
  sleep 0.05
done
grep -q "configuration written" "$work/standin.out" || { echo "bench-startup: the stand-in did not start" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
export YV_STARTUP_TRACE=1
unset YV_STARTUP_PAUSE_MS
log="$tree/bin/debug.log"

# Waits until the run's part of the log holds the trace mark $1; fails when the client ended.
wait_mark() {
  local mark="$1" limit=$((SECONDS + 60))
  until tail -c +"$((offset + 1))" "$log" 2>/dev/null | grep -q "YVQStartupTrace: .*: $mark"; do
    kill -0 "$client" 2>/dev/null || { echo "bench-startup: the client ended early" >&2; exit 1; }
    [ "$SECONDS" -lt "$limit" ] || { echo "bench-startup: no \"$mark\" within 60 s" >&2; exit 1; }
    sleep 0.02
  done
}

# The run's trace: "wall cpu what" lines.
trace() {
  tail -c +"$((offset + 1))" "$log" | tr -d '\r' |
    sed -n 's/^YVQStartupTrace: \([0-9]*\) ms, \([0-9]*\) ms cpu: \(.*\)$/\1 \2 \3/p'
}

# wall or cpu (field 1 or 2) of the first mark named $2 in the trace $3.
at() { awk -v f="$1" -v m="$2" '{ w = $0; sub(/^[0-9]+ [0-9]+ /, "", w); if (w == m) { print $f; exit } }' <<<"$3"; }

echo "bench-startup: $tree, $(ls "$tree/plugins" | wc -l) plug-ins: $(ls "$tree/plugins" | tr '\n' ' ')"
echo "bench-startup: $(nproc) processors, allowed: $(taskset -pc $$ | sed 's/.*: //')"
results="$work/results"
: >"$results"
for i in $(seq 0 "$runs"); do
  offset=$(stat -c %s "$log" 2>/dev/null || echo 0)
  load=$(cut -d' ' -f1 /proc/loadavg)
  "$tree/bin/YorvanTiv" >/dev/null 2>&1 &
  client=$!
  wait_mark "login window shown"
  window=$(xdotool search --sync --onlyvisible --name "login" | head -n 1)
  # Without a window manager the window takes keys once clicked: the click goes into the user
  # name field (its place in the 400 x 250 login window). A remembered name is typed anew.
  xdotool mousemove --window "$window" 258 143 click 1
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 0 admin
  xdotool key Tab
  xdotool type --delay 0 "$password"
  xdotool key Return
  wait_mark "menus built"
  t=$(trace)
  kill "$client"; wait "$client" 2>/dev/null || true
  client=""
  pause=$(( $(at 1 "pause over" "$t") - $(at 1 "splash shown" "$t") ))
  login=$(at 1 "login window shown" "$t")
  login_cpu=$(at 2 "login window shown" "$t")
  main=$(( $(at 1 "menus built" "$t") - $(at 1 "log-in asked" "$t") ))
  main_cpu=$(( $(at 2 "menus built" "$t") - $(at 2 "log-in asked" "$t") ))
  line=$(awk -v l="$login" -v m="$main" -v p="$pause" -v lc="$login_cpu" -v mc="$main_cpu" -v ld="$load" \
    'BEGIN { printf "login %5d ms (%.2f x pause, cpu %4d ms)   main %5d ms (%.2f x pause, cpu %4d ms)   pause %4d ms   load %s",
             l, l / p, lc, m, m / p, mc, p, ld }')
  if [ "$i" -eq 0 ]; then
    echo "warm-up: $line"
  else
    echo "run $i:   $line"
    echo "$login $main $pause $login_cpu $main_cpu" >>"$results"
  fi
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
ml=$(cut -d' ' -f1 "$results" | median)
mm=$(cut -d' ' -f2 "$results" | median)
mp=$(cut -d' ' -f3 "$results" | median)
mlc=$(cut -d' ' -f4 "$results" | median)
mmc=$(cut -d' ' -f5 "$results" | median)
awk -v l="$ml" -v m="$mm" -v p="$mp" -v lc="$mlc" -v mc="$mmc" 'BEGIN {
  printf "median: login %d ms (%.2f x pause, cpu %d ms), main %d ms (%.2f x pause, cpu %d ms), pause %d ms\n",
         l, l / p, lc, m, m / p, mc, p }'
echo "load average now: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "trace of the last run (ms since the process started, processor ms, mark):"
echo "$t"
