#!/usr/bin/env bash
# The one command that installs what is missing, builds everything and runs every test.
# Usage: bash tools/check.sh [build-dir]      (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"

bash "$here/tools/install-deps.sh"

jobs="$(nproc)"
# Precompiled headers are cached too when ccache may ignore their time stamps.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# The compiler cache serves any clone of the project: paths inside the clone are hashed relative to
# it and the working folder is not hashed, whatever the user's own ccache settings say.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
export CCACHE_NOHASHDIR=1
# A precompiled header is hashed by the path-free checksum the build writes beside it.
export CCACHE_PCH_EXTSUM=1
# A test run needs no debug information, nor the benchmarks, which are run by hand; automoc runs as
# many mocs at once as this run has cores (by default it counts the machine's, whatever the run may use).
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYV_DEBUG_INFO=OFF \
  -DYV_BUILD_BENCHMARKS=OFF -DCMAKE_AUTOGEN_PARALLEL="$jobs"
cmake --build "$build" -j "$jobs"
cd "$build"
# The longest tests start first, so that the run does not end waiting for one begun last: a new build
# folder is given the usual times of the tests (tools/test-costs.txt, in CTest's own form; CTest keeps
# them up to date there after each run).
if [ ! -f Testing/Temporary/CTestCostData.txt ]; then
  mkdir -p Testing/Temporary
  cp "$here/tools/test-costs.txt" Testing/Temporary/CTestCostData.txt
fi
# Window tests run offscreen; no display is needed. A test spends much of its time waiting on its
# stand-in, the loopback network and the windows it drives, so three times as many run as there are
# cores (on two cores, 320 s where twice as many took 351 s; tools/suite-under-load.sh holds the
# suite to this).
ctest --output-on-failure -j "$((jobs * 3))" --timeout 600
