#!/usr/bin/env bash
# The demo: installs what is missing, builds, starts the application-server stand-in with its demo
# data, writes the client configuration into the installation tree and starts the client against it.
# Usage (as root on Debian 12, from anywhere):  bash tools/demo.sh [build-dir]   (default: build)
# Settings: YV_DEMO_PORT (default 8642); YV_DEMO_LANGUAGE (chn or eng: the client's interface
# language, written into the installation's login settings; unset keeps the language they hold,
# English at first); YV_DEMO_COMPANY (the company the client logs in to, written into the
# installation's ship settings: a company made with Init Company; unset: the demo company C001);
# YV_STANDIN_ADMIN_PASSWORD / YV_STANDIN_OFFICER_PASSWORD choose the demo passwords instead of
# generated ones; YV_DEBUG_TERMINAL=1 shows the client's debug lines here too.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
port="${YV_DEMO_PORT:-8642}"
language="${YV_DEMO_LANGUAGE:-}"
case "$language" in
  ""|chn|eng) ;;
  *) echo "demo: YV_DEMO_LANGUAGE must be chn or eng" >&2; exit 1 ;;
esac
company="${YV_DEMO_COMPANY:-}"
tree="$build/tree"

bash "$here/tools/install-deps.sh"

export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

for program in YorvanStandin YorvanTiv; do
  if [ ! -x "$tree/bin/$program" ]; then
    echo "demo: $tree/bin/$program was not built" >&2
    exit 1
  fi
done

# The demo store lives in the build folder, outside the installation tree.
data="$build/standin-data"
mkdir -p "$data"
log="$data/standin.log"
fresh=1
[ -f "$data/standin.sqlite" ] && fresh=0

echo
if [ "$fresh" -eq 1 ]; then
  echo "== A new demo store: the passwords below are shown only now."
fi
# The request mapping is written last; its arrival says the configuration is complete.
rm -f "$tree/config/request_mapping.xml"
# The stand-in writes the configuration (pointing at itself) and keeps serving. Its standard
# output (the one-time passwords) goes to this terminal only; its request log is appended to the file.
config_args=()
[ -n "$language" ] && config_args+=(--language "$language")
[ -n "$company" ] && config_args+=(--company "$company")
"$tree/bin/YorvanStandin" --port "$port" --store "$data/standin.sqlite" --write-config "$tree" \
  "${config_args[@]}" 2>>"$log" &
standin=$!
cleanup() {
  kill "$standin" 2>/dev/null || true
  wait "$standin" 2>/dev/null || true
}
trap cleanup EXIT INT TERM

ready=0
for _ in $(seq 1 100); do
  if ! kill -0 "$standin" 2>/dev/null; then
    echo "demo: the stand-in did not start:" >&2
    tail -n 50 "$log" >&2
    exit 1
  fi
  if [ -f "$tree/config/request_mapping.xml" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ "$ready" -ne 1 ]; then
  echo "demo: the stand-in did not answer in time; see $log" >&2
  exit 1
fi

echo
echo "== The application-server stand-in serves http://127.0.0.1:$port (request log: $log)"
if [ -n "$company" ]; then
  echo "== Log in as a user of $company (the company comes from the installation's ship.xml): its"
  echo "   administrator's name as typed in Init Company. Without YV_DEMO_COMPANY the demo company"
  echo "   C001 is back."
else
  echo "== Log in with the user name 'admin' (the company C001 comes from the installation's ship.xml)"
  echo "   or 'officer' (fewer menus and rights). A company made with Init Company: run again with"
  echo "   YV_DEMO_COMPANY=<its number> bash tools/demo.sh"
fi
if [ "$fresh" -eq 0 ] && [ -z "${YV_STANDIN_ADMIN_PASSWORD:-}" ]; then
  echo "== The passwords were printed when the demo store was first created. To choose the"
  echo "   administrator's, run again with YV_STANDIN_ADMIN_PASSWORD=... bash tools/demo.sh"
fi
echo

# The web engine behind the advertisement strip refuses to start its sandbox as root.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# The client's status says whether it ran: 1 when another client ran already (that one came to the
# front instead), anything else but 0 when it could not start.
status=0
if [ -n "${DISPLAY:-}" ]; then
  "$tree/bin/YorvanTiv" || status=$?
else
  echo "== No DISPLAY: the client runs under Xvfb (xvfb-run). Stop it with Ctrl+C."
  xvfb-run -a -s "-screen 0 1600x1000x24" "$tree/bin/YorvanTiv" || status=$?
fi
if [ "$status" -eq 1 ]; then
  echo "demo: Yorvan Tivora is already running; only one client runs at a time. Close it, then start" >&2
  echo "      the demo again." >&2
elif [ "$status" -ne 0 ]; then
  echo "demo: the client ended with status $status; see $tree/bin/debug.log" >&2
fi
exit "$status"
