#!/bin/bash
# clang-tidy (.clang-tidy at the top) over our C++ files, using the test build's compile commands.
# Usage: scripts/tidy.sh [base]            the files that differ from base (main by default)
#        scripts/tidy.sh --all [dir ...]   every file of the tree, or of the folders named
# Run it on the files of a change before handing it in; it is not part of scripts/test.sh.
set -euo pipefail
source "$(dirname "$0")/env.sh"
BUILD="${TIDY_BUILD:-$ROOT/build/test}"
if [ ! -f "$BUILD/compile_commands.json" ]; then
  echo "no $BUILD/compile_commands.json: configure the test build first (see scripts/test.sh)" >&2
  exit 2
fi
cd "$ROOT"
if [ "${1:-}" = "--all" ]; then
  shift
  dirs=("$@")
  [ ${#dirs[@]} -eq 0 ] && dirs=(src tests bench)
  mapfile -t files < <(git ls-files -- "${dirs[@]/%//*.cpp}")
else
  BASE="${1:-main}"
  mapfile -t files < <( { git diff --name-only --diff-filter=AM "$BASE" -- 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp';
                          git ls-files --others --exclude-standard -- 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp'; } | sort -u)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "no changed C++ files"
  exit 0
fi
# The build's precompiled header is GCC's: clang reads the header itself, from a copy without it.
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
python3 - "$BUILD" "$TMP" <<'PY'
import json, os, shutil, sys
build, tmp = sys.argv[1], sys.argv[2]
cmds = json.load(open(os.path.join(build, "compile_commands.json")))
for c in cmds:
    parts = c["command"].split(" ")
    for i, p in enumerate(parts):
        if p.endswith("cmake_pch.hxx") and i > 0 and parts[i - 1] == "-include":
            copy = os.path.join(tmp, p.strip("/").replace("/", "_"))
            if not os.path.exists(copy):
                shutil.copy(p, copy)
            parts[i] = copy
    c["command"] = " ".join(parts)
json.dump(cmds, open(os.path.join(tmp, "compile_commands.json"), "w"))
PY
# Files the build does not compile (the benchmarks unless ZORIM_BENCH is on) are left out.
mapfile -t files < <(python3 - "$TMP/compile_commands.json" "${files[@]}" <<'PY'
import json, os, sys
known = {os.path.realpath(c["file"]) for c in json.load(open(sys.argv[1]))}
for f in sys.argv[2:]:
    if os.path.realpath(f) in known:
        print(f)
    else:
        print("not in the build, left out: " + f, file=sys.stderr)
PY
)
# Two jobs unless TIDY_JOBS says otherwise: the machine is shared.
printf '%s\n' "${files[@]}" | xargs -P "${TIDY_JOBS:-2}" -n 4 clang-tidy -p "$TMP" --quiet
