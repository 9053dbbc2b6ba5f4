#!/bin/sh
# Checks that every source compiles on its own, outside the unity batches the normal build puts it
# in and without the precompiled Qt headers: a source that leans on an include made by its batch
# neighbour, or on a Qt header only the precompiled set brings in, fails here.
#
# Usage: tools/sources-alone.sh <build-dir> [jobs] [pattern]
# The build folder is configured with -DYV_UNITY_BUILD=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
# (tests may be left out: they are never unity-built). With a pattern (a Python regular
# expression), only the sources whose path matches it are checked.
#
# First the files the sources include but the build generates (record tables, moc output, the
# precompiled headers) are made by running their own commands alone: through ninja they would wait
# for the libraries to link, which is the very build this check avoids. Then each source's compile
# command runs with -fsyntax-only. Generated sources (moc units, resources, the record tables) are
# uniform generator output and left out. The failing sources are listed with their first errors;
# the exit status is 1 if any failed.
set -eu
build=$(cd "${1:?usage: $0 <build-dir> [jobs] [pattern]}" && pwd)
jobs=${2:-3}
pattern=${3:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cd "$build"
# The generated sources first (moc reads some of them, the names tables' rows for instance), then
# moc and the precompiled headers.
generate() {
  ninja -t targets all \
    | grep -E ': (CUSTOM_COMMAND|CXX_COMPILER__yv_pch[A-Za-z_]*)$' | cut -d: -f1 | grep -v '^/' \
    | grep -E "$1" \
    | while read -r target; do ninja -t commands -s "$target"; done | sort -u \
    | tr '\n' '\0' | xargs -0 -P "$jobs" -n 1 sh -c 'sh -c "$1" > /dev/null' sh
}
generate '(\.h|\.cpp)$'
generate '(_autogen/timestamp|\.gch)$'

python3 - "$build" "$out/cmds" "$pattern" <<'PY'
import json, re, shlex, sys
build, dest, pattern = sys.argv[1], sys.argv[2], sys.argv[3]
with open(f"{build}/compile_commands.json") as f, open(dest, "w") as out:
    for entry in json.load(f):
        src = entry["file"]
        if src.startswith(build + "/"):
            continue  # generated
        if pattern and not re.search(pattern, src):
            continue
        args = shlex.split(entry["command"])
        if "-o" in args:
            i = args.index("-o")
            del args[i:i + 2]
        # Without the precompiled header and the header it stands for.
        kept = []
        while args:
            a = args.pop(0)
            if a == "-Xclang" and args[:1] == ["-include-pch"]:
                del args[:3]
            elif a == "-Xclang" and args[:1] == ["-include"]:
                del args[:3]
            elif a in ("-include", "-include-pch"):
                del args[:1]
            else:
                kept.append(a)
        args = kept
        args.insert(1, "-fsyntax-only")
        # One line per source: its folder, then the command, which ends with the source.
        out.write(shlex.quote(entry["directory"]) + " " + " ".join(shlex.quote(a) for a in args) + "\n")
PY

total=$(wc -l < "$out/cmds")
mkdir "$out/fail"
# A source's log starts with its path and is removed when it compiles; what stays are failures.
tr '\n' '\0' < "$out/cmds" | xargs -0 -P "$jobs" -n 1 sh -c '
  eval "set -- $1"
  dir=$1; shift
  for a; do src=$a; done
  log=$(mktemp "'"$out"'/fail/XXXXXX")
  echo "$src" > "$log"
  cd "$dir" && "$@" >> "$log" 2>&1 && rm -f "$log"; exit 0' sh

failed=$(ls "$out/fail" | wc -l)
for f in "$out"/fail/*; do
  [ -e "$f" ] || continue
  echo "== $(head -n 1 "$f")"
  grep -m 3 'error' "$f" || sed -n 2,4p "$f"
done
echo "$total sources checked, $failed failed"
[ "$failed" -eq 0 ]
