#!/usr/bin/env bash
# Stand-in start benchmark, run by hand (not a test): how long a fresh YorvanStandin takes from its
# start to its first answer on a seeded store, as a test's stand-in starts on a copy of the seed.
#
#   bash tools/bench-standin-start.sh [tree] [runs]     (default: build/tree, 7 runs after a warm-up)
#
# The script seeds a store once (a first start with --config-only, which seeds and ends), then
# starts the stand-in again and again, each time on a fresh copy of that store, and asks it for a
# page every 2 ms until it answers. It prints each run's milliseconds from the start to the answer,
# the processor time the stand-in used until then (less sensitive to other load), the load average,
# and the medians. Pin it to processors with taskset to keep other work away
# (taskset -c 2,3 bash tools/bench-standin-start.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tree="$(cd "${1:-$here/build/tree}" && pwd)"
runs="${2:-7}"
standin="$tree/bin/YorvanStandin"
[ -x "$standin" ] || { echo "bench-standin-start: $standin was not built" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM

start=$(date +%s%N)
"$standin" --store "$work/seed.sqlite" --files "$work/seed-files" --write-config "$work/tree" \
  --config-only >"$work/seed.out" 2>&1 || { cat "$work/seed.out" >&2; exit 1; }
echo "bench-standin-start: seeding a new store took $(( ($(date +%s%N) - start) / 1000000 )) ms"
echo "bench-standin-start: $(nproc) processors, allowed: $(taskset -pc $$ | sed 's/.*: //')"

python3 - "$standin" "$work" "$runs" <<'EOF'
import os, shutil, signal, socket, statistics, subprocess, sys, time

standin, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]

def answered(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=0.5) as s:
            s.sendall(b"GET /auth/YVTIVlogin_Login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
            return s.recv(16).startswith(b"HTTP/1.1 ")
    except OSError:
        return False

results, cpus = [], []
for i in range(runs + 1):
    store = os.path.join(work, "run%d.sqlite" % i)
    shutil.copyfile(os.path.join(work, "seed.sqlite"), store)
    port = free_port()
    load = open("/proc/loadavg").read().split()[0]
    begin = time.monotonic()
    p = subprocess.Popen([standin, "--port", str(port), "--store", store,
                          "--files", os.path.join(work, "files%d" % i)],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not answered(port):
            if p.poll() is not None:
                sys.exit("bench-standin-start: the stand-in ended before it answered")
            if time.monotonic() - begin > 30:
                sys.exit("bench-standin-start: no answer within 30 s")
            time.sleep(0.002)
        ms = (time.monotonic() - begin) * 1000
        stat = open("/proc/%d/stat" % p.pid).read().rsplit(")", 1)[1].split()
        cpu = (int(stat[11]) + int(stat[12])) * 1000 / os.sysconf("SC_CLK_TCK")
    finally:
        p.send_signal(signal.SIGTERM)
        p.wait()
    line = "%4.0f ms to the first answer (processor %4.0f ms)   load %s" % (ms, cpu, load)
    if i == 0:
        print("warm-up: " + line)
    else:
        print("run %d:   %s" % (i, line))
        results.append(ms)
        cpus.append(cpu)
print("median: %.0f ms (fastest %.0f, slowest %.0f), processor %.0f ms, over %d runs" %
      (statistics.median(results), min(results), max(results), statistics.median(cpus), len(results)))
EOF
echo "load average now: $(cut -d' ' -f1-3 /proc/loadavg)"
