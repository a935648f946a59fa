#!/bin/bash
# Compiles each source file of a unity build alone, to find the includes its batch hides
# (scripts/include-alone.py). Usage: include-check.sh <build dir> [git revision: only files
# changed since]
# First, and alone with --layers [QtWidgets header folder] (run by the test suite), checks that
# the layers below the windows stay so: no file under src/platform (but src/platform/widgets),
# src/common (but src/common/widgets), src/db or src/services includes a Qt Widgets header or a
# header of a higher layer.
# Alone with --deps (run by the test suite): every include between the subsystem libraries lands
# in a library the including one reaches by its DEPS, and the DEPS point down the floors.
set -euo pipefail
source "$(dirname "$0")/env.sh"

layer_check() {
  local widgets="${1:-$(qmake6 -query QT_INSTALL_HEADERS)/QtWidgets}"
  [ -d "$widgets" ] || { echo "no Qt Widgets headers in $widgets"; return 1; }
  python3 - "$ROOT" "$widgets" <<'PY'
import os, re, sys
root, widgets = sys.argv[1], sys.argv[2]
widget_headers = set(os.listdir(widgets))
allowed = {'platform': ('platform/',),
           'common': ('common/', 'platform/'),
           'db': ('common/', 'db/', 'platform/'),
           'services': ('common/', 'db/', 'services/', 'platform/')}
# Folders of a layer that belong to a higher one.
higher = ('common/widgets/', 'platform/widgets/')
above = {os.path.join(root, 'src', h.rstrip('/')) for h in higher}
include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
faults = []
for layer, ok in allowed.items():
    for folder, dirs, files in os.walk(os.path.join(root, 'src', layer)):
        dirs[:] = [d for d in dirs if os.path.join(folder, d) not in above]
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            for n, line in enumerate(open(path, encoding='utf-8'), 1):
                m = include.match(line)
                if not m:
                    continue
                kind, head = m.groups()
                where = '%s:%d' % (os.path.relpath(path, root), n)
                if kind == '<' and os.path.isfile(os.path.join(root, 'src', head)):
                    kind = '"'  # one of ours, written in angle brackets
                if kind == '<':
                    base = head[len('QtWidgets/'):] if head.startswith('QtWidgets/') else head
                    if head.startswith('QtWidgets') or (head == base and base in widget_headers):
                        faults.append('%s: widget header <%s> below the windows' % (where, head))
                elif '/' in head and (not head.startswith(ok) or head.startswith(higher)):
                    faults.append('%s: "%s" is a higher layer than %s/' % (where, head, layer))
for f in faults:
    print(f)
sys.exit(1 if faults else 0)
PY
}

if [ "${1:-}" = "--deps" ]; then
  exec python3 "$ROOT/scripts/include-deps.py" "$ROOT"
fi
if [ "${1:-}" = "--layers" ]; then
  layer_check "${2:-}" && echo "src/platform, src/common, src/db and src/services include no widgets and no higher layer."
  exit
fi
layer_check
python3 "$ROOT/scripts/include-deps.py" "$ROOT"
BUILD="${1:?build dir}"
SINCE="${2:-}"
FILES=""
if [ -n "$SINCE" ]; then
  FILES="$(cd "$ROOT" && git diff --name-only "$SINCE" -- '*.cpp' '*.h')"
fi
exec python3 "$ROOT/scripts/include-alone.py" "$BUILD/compile_commands.json" "$ROOT" "${JOBS:-2}" $FILES
