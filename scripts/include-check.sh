#!/bin/bash
# Compiles source files alone, without the precompiled header, to find missing includes the
# header hides. Usage: include-check.sh <build dir> [git revision: only files changed since]
set -euo pipefail
source "$(dirname "$0")/env.sh"
BUILD="${1:?build dir}"
SINCE="${2:-}"
FILES=""
if [ -n "$SINCE" ]; then
  FILES="$(cd "$ROOT" && git diff --name-only "$SINCE" -- '*.cpp' '*.h')"
fi
COMMANDS="$(mktemp)"
trap 'rm -f "$COMMANDS"' EXIT
python3 - "$BUILD/compile_commands.json" "$ROOT" "$FILES" >"$COMMANDS" <<'PY'
import json, re, sys, os
cc = json.load(open(sys.argv[1]))
root = sys.argv[2]
changed = [os.path.join(root, f) for f in sys.argv[3].split()]
heads = [f for f in changed if f.endswith('.h')]
for e in cc:
    f = e['file']
    if 'autogen' in f or 'cmake_pch' in f or f.endswith('pch.cpp'):
        continue
    if changed and f not in changed:
        # a changed header is checked through the sources beside it
        if not any(os.path.dirname(h) == os.path.dirname(f) for h in heads):
            continue
    c = re.sub(r' -include \S+cmake_pch\.hxx', '', e['command'])
    c = re.sub(r' -o \S+', ' -fsyntax-only', c).replace(' -Winvalid-pch', '')
    print('cd ' + e['directory'] + ' && ' + c)
PY
ERRORS="$(xargs -d '\n' -r -P "${JOBS:-2}" -I{} bash -c '{} 2>&1 | grep -E "error" | head -3' <"$COMMANDS" | sort -u)"
if [ -n "$ERRORS" ]; then
  echo "$ERRORS"
  exit 1
fi
echo "$(wc -l <"$COMMANDS") files compile on their own."
