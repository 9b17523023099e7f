#!/usr/bin/env python3
"""How long an edit waits before it can be tried: the wall time from a saved edit to a runnable
application and to the tests of the edited folder, in a Debug tree built beforehand (not timed).

Three edits, each undone afterwards and the tree rebuilt (not timed):
  - one line of QML in a screen: the time to `nelmo`, then to the screen folder's test executable;
  - one line of a test file's own source: the time to its folder's test executable;
  - a comment in a record header: the time to `nelmo`, and the objects the build compiled against the
    objects whose recorded dependencies name the header (equal when an edit rebuilds only what
    includes it).
It prints the load average beside the figures, since a busy machine stretches every one of them.

Usage: edit_test_loop.py [--build DIR] [--parallel N] [--header PATH]
  (default build/debug, 2 jobs as on a laptop, and src/models/file_info.h; a header that most of the
  code includes, such as src/models/profile.h, takes as long as rebuilding that code)
"""

import argparse
import os
import re
import subprocess
import sys
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
QML_EDIT = ("src/ui/plans/PlansView.qml", "test_ui_plans")
TEST_EDIT = ("tests/ui/plans/tst_plan_texts.cpp", "test_ui_plans")
HEADER_EDIT = "src/models/file_info.h"
COMPILED = re.compile(r"Building CXX object (\S+)")


def build(args, *targets):
    """The seconds the build took and the objects it compiled."""
    command = ["cmake", "--build", args.build, "--parallel", str(args.parallel)]
    if targets:
        command += ["--target", *targets]
    started = time.monotonic()
    run = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    seconds = time.monotonic() - started
    if run.returncode != 0:
        sys.exit(f"the build failed:\n{run.stdout[-4000:]}{run.stderr[-2000:]}")
    return seconds, COMPILED.findall(run.stdout)


class Edit:
    """Appends a line to a tracked file and puts the file back as it was, whatever happens between."""

    def __init__(self, path, line):
        self.path, self.line = os.path.join(ROOT, path), line

    def __enter__(self):
        with open(self.path, encoding="utf-8") as source:
            self.original = source.read()
        with open(self.path, "a", encoding="utf-8") as source:
            source.write(self.line + "\n")
        return self

    def __exit__(self, *_):
        with open(self.path, "w", encoding="utf-8") as source:
            source.write(self.original)


def objects_depending_on(args, header):
    """The objects whose recorded dependencies (ninja's deps log) name the header."""
    deps = subprocess.run(["ninja", "-C", args.build, "-t", "deps"], capture_output=True, text=True).stdout
    objects, current = set(), None
    full = os.path.join(ROOT, header)
    for line in deps.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
        elif current and os.path.normpath(os.path.join(args.build, line.strip())) == full:
            objects.add(current)
    return objects


def report(name, seconds, goal=None):
    verdict = "" if goal is None else (" (goal <= %d s: %s)" % (goal, "met" if seconds <= goal else "missed"))
    print(f"{name:<44} {seconds:7.1f} s{verdict}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "debug"))
    parser.add_argument("--parallel", type=int, default=2)
    parser.add_argument("--header", default=HEADER_EDIT)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.build, "build.ninja")):
        sys.exit(f"no configured build in {args.build}: run scripts/build first")

    qml, qml_tests = QML_EDIT
    test_source, test_target = TEST_EDIT
    print(f"edit-test loop, {args.parallel} jobs, {args.build}")
    build(args)
    print("load average before: %.1f %.1f %.1f" % os.getloadavg())

    with Edit(qml, "// edit-test loop probe %d" % time.time()):
        report("QML line -> runnable nelmo", build(args, "nelmo")[0], 10)
        report(f"QML line -> {qml_tests}", build(args, qml_tests)[0], 60)
    build(args)

    with Edit(test_source, "// edit-test loop probe %d" % time.time()):
        report(f"test line -> {test_target}", build(args, test_target)[0])
    build(args)

    including = objects_depending_on(args, args.header)
    header = os.path.basename(args.header)
    with Edit(args.header, "// edit-test loop probe %d" % time.time()):
        seconds, compiled = build(args, "nelmo")
        report(f"{header} comment -> runnable nelmo", seconds)
        seconds, compiled_after = build(args)
        report(f"{header} comment -> everything", seconds)
    compiled += compiled_after
    build(args)
    outside = sorted(set(compiled) - including)
    print(f"objects compiled after the header edit: {len(compiled)}; objects that include it: {len(including)}; "
          f"compiled without including it: {len(outside)}")
    for obj in outside:
        print(f"  {obj}")
    print("load average after: %.1f %.1f %.1f" % os.getloadavg())
    return 1 if outside else 0


if __name__ == "__main__":
    sys.exit(main())
