#!/usr/bin/env python3
"""Checks a batched test build (ZORIM_UNITY) for files whose local names clash in a batch.

    python3 scripts/unity-check.py build/test [--update]

Compiles every batch of the configured build for syntax alone (the precompiled headers must be
built) and prints the files that fail inside a batch. With --update they are added to
cmake/unity-alone.txt and the build is configured again, until every batch compiles; adding a
file to a folder moves the later files of its target into other batches.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALONE = os.path.join(ROOT, "cmake", "unity-alone.txt")
LOCATION = re.compile(r"^(/\S+?\.(?:cpp|h)):\d+:\d+: error")
INCLUDED = re.compile(r"^In file included from (/\S+?\.cpp):\d+")


def batches(build):
    for c in json.load(open(os.path.join(build, "compile_commands.json"))):
        if "/Unity/unity_" not in c["file"]:
            continue
        args = shlex.split(c["command"])
        args = args[next(i for i, a in enumerate(args) if a.endswith("clang++") or a.endswith("g++")):]
        out, skip = [], False
        for a in args:
            if skip:
                skip = False
            elif a in ("-o", "-MF", "-MT"):
                skip = True
            elif a not in ("-c", "-MD"):
                out.append(a)
        yield c["file"], out + ["-fsyntax-only", "-ferror-limit=0"], c["directory"]


def clashing(build):
    def run(job):
        unity, args, folder = job
        return unity, subprocess.run(args, cwd=folder, capture_output=True, text=True)

    found = set()
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for unity, r in pool.map(run, list(batches(build))):
            if r.returncode == 0:
                continue
            members = [l.split('"')[1] for l in open(unity) if l.startswith('#include "')]
            current = None
            for line in r.stderr.splitlines():
                m = INCLUDED.match(line)
                if m and m.group(1) in members:
                    current = m.group(1)
                m = LOCATION.match(line)
                if m and "file not found" not in line:  # a .moc of its own is made by the build
                    src = m.group(1) if m.group(1) in members else current
                    if src:
                        found.add(os.path.relpath(src, ROOT))
    return sorted(found)


def main():
    build = sys.argv[1]
    update = "--update" in sys.argv[2:]
    while True:
        found = clashing(build)
        for f in found:
            print(f)
        if not found or not update:
            return 1 if found else 0
        lines = open(ALONE).read().splitlines()
        head = [l for l in lines if l.startswith("#")]
        files = sorted(set(l for l in lines if l and not l.startswith("#")) | set(found))
        open(ALONE, "w").write("\n".join(head + files) + "\n")
        subprocess.run(["cmake", build], check=True, stdout=subprocess.DEVNULL)


sys.exit(main())
