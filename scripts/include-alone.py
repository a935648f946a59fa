#!/usr/bin/env python3
"""Compiles each source file of a build alone (syntax only), to find the includes a unity batch
hides: a file that compiles in its batch only because a file before it included what it uses.

Usage: include-alone.py <compile_commands.json> <source root> <jobs> [changed files...]

The files of a unity batch get their batch's command, for the one file. A file the build
compiles alone already (the first of its batch, one kept out of the batches, every file of a
build without batches) is not compiled again. The precompiled header stays: it holds only Qt and
standard headers (CMakeLists.txt), which every build of the tree gets through it (about a tenth of
the time of a compile without it); what it may not hide, our own headers, is never in it. Changed files (paths
from the source root) narrow the check to them and to the sources beside a changed header.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

UNITY_MEMBER = re.compile(r'^#include "([^"]+)"', re.M)


def jobs_of(entries):
    """(file, command) for every file to compile alone."""
    out = []
    for e in entries:
        f = e['file']
        words = shlex.split(e['command'])
        if '/Unity/unity_' in f:
            members = UNITY_MEMBER.findall(open(f, encoding='utf-8').read())[1:]
        else:
            continue  # alone in the build already, or generated (moc, the header's own)
        o = words.index('-o')
        base = words[:o] + words[o + 2:]
        c = base.index('-c')
        for m in members:
            out.append((m, base[:c] + ['-fsyntax-only', m] + base[c + 2:], e['directory']))
    return out


def wanted(jobs, root, changed):
    if not changed:
        return jobs
    changed = [os.path.join(root, f) for f in changed]
    folders = {os.path.dirname(f) for f in changed if f.endswith('.h')}
    return [j for j in jobs if j[0] in changed or os.path.dirname(j[0]) in folders]


def compile_alone(job):
    f, command, folder = job
    run = subprocess.run(command, cwd=folder, capture_output=True, text=True)
    if run.returncode == 0:
        return None
    errors = [line for line in run.stderr.splitlines() if 'error:' in line][:3]
    return '%s does not compile alone:\n  %s' % (f, '\n  '.join(errors or [run.stderr.strip()]))


def main():
    path, root, jobs = sys.argv[1], os.path.realpath(sys.argv[2]), int(sys.argv[3])
    todo = wanted(jobs_of(json.load(open(path))), root, sys.argv[4:])
    with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
        faults = sorted(filter(None, pool.map(compile_alone, todo)))
    for f in faults:
        print(f)
    if not faults:
        print('%d files of the unity batches compile on their own.' % len(todo) if todo else
              'No file of a unity batch to check: the build compiles every file on its own.')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
