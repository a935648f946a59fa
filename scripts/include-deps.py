#!/usr/bin/env python3
"""Holds the includes between the subsystem libraries to what each declares.

Usage: include-deps.py <source root>

Every zorim_library(<folder> ... DEPS ...) of src/ is read. A file belongs to the library of the
nearest folder above it that declares one; an include, quoted or in angle brackets, to the
library of the file it names (beside the including file or from src/, as the compiler finds it).
Checked:
- an include of another library's header lands in a library the including one reaches by its
  DEPS: named there, or brought in by one named there (DEPS are linked PUBLIC, so a library
  builds against its dependencies' dependencies, and controls/windows comes with controls);
- the declared DEPS point down the floors: platform < platform/widgets < common < db < services <
  common/widgets < grid < controls/windows < controls < print/engine < the business windows <
  shell; business libraries may use each other, the floors below them only what is lower still;
- of the tax-invoice families only issue uses another family (sending);
- no library comes back to itself through its DEPS.
"""
import os
import re
import sys

FLOORS = ['platform', 'platform/widgets', 'common', 'db', 'services', 'common/widgets', 'grid',
          'controls/windows', 'controls', 'print/engine', None, 'shell']  # None: every business folder
BUSINESS = FLOORS.index(None)
FAMILY = 'taxinvoice/'
FAMILY_USES = {('taxinvoice/issue', 'taxinvoice/sending')}

LIBRARY = re.compile(r'zorim_library\(\s*([^\s)]+)([^)]*)\)', re.S)
# quoted or in angle brackets: both are searched in src/ (a quoted one first beside the file)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def floor(folder):
    return FLOORS.index(folder) if folder in FLOORS else BUSINESS


def read_libraries(src):
    libs = {}  # folder -> (declared dependency folders, where declared)
    for folder, _, files in os.walk(src):
        if 'CMakeLists.txt' not in files:
            continue
        path = os.path.join(folder, 'CMakeLists.txt')
        for m in LIBRARY.finditer(open(path, encoding='utf-8').read()):
            words = m.group(2).split()
            deps = words[words.index('DEPS') + 1:] if 'DEPS' in words else []
            libs[m.group(1)] = ([d[len('zorim_'):] for d in deps if d.startswith('zorim_')],
                                os.path.relpath(path, os.path.dirname(src)))
    by_name = {f.replace('/', '_'): f for f in libs}
    faults = []
    for f, (deps, where) in libs.items():
        named = []
        for d in deps:
            if d in by_name:
                named.append(by_name[d])
            else:
                faults.append('%s: %s names zorim_%s, which is no library' % (where, f, d))
        libs[f] = (named, where)
    return libs, faults


def reach(libs):
    """Each library with every library its DEPS bring in (linked PUBLIC, so theirs count too)."""
    seen = {f: set(deps) for f, (deps, _) in libs.items()}
    grown = True
    while grown:
        grown = False
        for f in seen:
            more = set().union(*(seen[d] for d in seen[f])) - seen[f]
            if more:
                seen[f] |= more
                grown = True
    return seen


def owner(path, libs):
    folder = os.path.dirname(path)
    while folder and folder not in libs:
        folder = os.path.dirname(folder)
    return folder or None


def resolve(src, path, kind, head):
    """The include's path under src/ (None outside it): a quoted one beside the including file
    when it is there or is written with ./ or ../, else (as one in angle brackets) from src/."""
    beside = os.path.join(os.path.dirname(path), head)
    quoted_beside = head.startswith(('./', '../')) or os.path.isfile(os.path.join(src, beside))
    found = os.path.join(src, beside if kind == '"' and quoted_beside else head)
    rel = os.path.relpath(os.path.normpath(found), src)
    return None if rel.startswith('..') else rel


def check_declared(libs):
    faults = ['%s: %s comes back to itself through its DEPS' % (libs[f][1], f)
              for f, reached in sorted(reach(libs).items()) if f in reached]
    for f, (deps, where) in sorted(libs.items()):
        for d in deps:
            if floor(d) > floor(f) or (floor(d) == floor(f) and floor(f) != BUSINESS):
                faults.append('%s: %s may not use %s (a floor above or beside it)' % (where, f, d))
            both = f.startswith(FAMILY) and d.startswith(FAMILY)
            if both and (f, d) not in FAMILY_USES:
                faults.append('%s: %s may not use %s (of the tax-invoice families only issue '
                              'uses sending)' % (where, f, d))
    return faults


def check_includes(src, libs):
    reached = reach(libs)
    faults = []
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(folder, name), src)
            lib = owner(path, libs)
            if lib is None:
                continue  # the programs (app/) link every library
            for n, line in enumerate(open(os.path.join(src, path), encoding='utf-8'), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, head = m.groups()
                resolved = resolve(src, path, kind, head)
                target = owner(resolved, libs) if resolved else None
                if target is None or target == lib or target in reached[lib]:
                    continue
                written = '%s%s%s' % (kind, head, '>' if kind == '<' else '"')
                faults.append('src/%s:%d: %s is of %s, which %s does not reach by its DEPS (%s)'
                              % (path, n, written, target, lib, libs[lib][1]))
    return faults


def main():
    src = os.path.join(sys.argv[1], 'src')
    libs, faults = read_libraries(src)
    faults += check_declared(libs) + check_includes(src, libs)
    for f in faults:
        print(f)
    if not faults:
        print('%d libraries: every include between them is declared, and the declarations point '
              'down.' % len(libs))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
