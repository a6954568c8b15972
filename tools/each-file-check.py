#!/usr/bin/env python3
"""Compiles each source file that a build compiles in units of eight on its own, for syntax only.

A file compiled in a unit sees the headers the files before it included, so it may build there and fail
alone. This check runs each such file's own compile command (from the build's compile_commands.json, with
the unit's flags and generated headers) with -fsyntax-only, and names every file that does not compile
alone, with the compiler's first lines about it.

    tools/each-file-check.py build/default [--jobs N]

The build must have been built (its generated headers exist). The status is 0 when every file compiles
alone, 1 when one does not, 2 when the build cannot be read.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

UNIT_INCLUDE = re.compile(r'^#include "([^"]+)"$', re.MULTILINE)


def alone_command(unit_command, source):
    """The unit's compile command turned to check one of its files for syntax, writing nothing."""
    words = shlex.split(unit_command)
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if word in ("-MD", "-MMD") or word.endswith("_cxx.cxx"):
            continue
        kept.append(word)
    return kept + ["-fsyntax-only", source]


def files_in_units(build):
    """(directory, command, source) for every source file that the build compiles inside a unit."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as listing:
        entries = json.load(listing)
    for entry in entries:
        unit = entry["file"]
        if not unit.endswith("_cxx.cxx") or "/Unity/" not in unit:
            continue
        command = entry.get("command") or shlex.join(entry["arguments"])
        with open(unit, encoding="utf-8") as text:
            for source in UNIT_INCLUDE.findall(text.read()):
                yield entry["directory"], command, source


def is_test_source(source):
    """A test's or fuzzer's file, or the shared test support's."""
    parts = source.replace("\\", "/").split("/")
    return "tests" in parts or "fuzz" in parts or "testing" in parts


def check(job):
    directory, command, source = job
    result = subprocess.run(alone_command(command, source), cwd=directory, capture_output=True, text=True)
    return source, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser(description="Compile each file of the build's units alone, for syntax only.")
    parser.add_argument("build", help="a build folder holding compile_commands.json, already built")
    parser.add_argument("--jobs", type=int, default=2, help="files compiled at once (default 2)")
    parser.add_argument("--without-tests", action="store_true",
                        help="leave out the tests' and fuzzers' files, which take a third of the files and most of the time")
    arguments = parser.parse_args()
    try:
        jobs = sorted(set(files_in_units(arguments.build)), key=lambda job: job[2])
        if arguments.without_tests:
            jobs = [job for job in jobs if not is_test_source(job[2])]
    except (OSError, ValueError, KeyError) as problem:
        print(f"each-file check: cannot read the build {arguments.build}: {problem}", file=sys.stderr)
        return 2
    if not jobs:
        print(f"each-file check: {arguments.build} compiles no file in units (was it configured with XT_UNITY off?)",
              file=sys.stderr)
        return 2
    started = time.monotonic()
    failed = []
    with ThreadPoolExecutor(max_workers=max(1, arguments.jobs)) as pool:
        for source, status, errors in pool.map(check, jobs):
            if status == 0:
                continue
            failed.append(source)
            print(f"{source} does not compile alone:")
            print("\n".join("  " + line for line in errors.splitlines()[:8]))
    seconds = time.monotonic() - started
    if failed:
        print(f"{len(failed)} of {len(jobs)} files compiled in units do not compile alone ({seconds:.0f} s)")
        return 1
    print(f"all {len(jobs)} files compiled in units compile alone ({seconds:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
