"""What the checks of the docs share: the command line that runs one over a tree, and the reports a
planted tree draws from it in a check's own test."""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def run_check(check, usage, summary):
    """Runs `check(root)` over --root (this checkout by default), prints each problem and then
    `summary(count)`; the exit code is 1 when there is a problem."""
    parser = argparse.ArgumentParser(description=usage, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.normpath(os.path.join(HERE, "..", "..")))
    problems = check(parser.parse_args().root)
    for problem in problems:
        print(problem)
    print(summary(len(problems)))
    return 1 if problems else 0


def planted_reports(test, script, planted):
    """The problems `script` reports over the planted tree `planted`, once `test` has seen it fail."""
    command = [sys.executable, "-B", os.path.join(HERE, script), "--root", os.path.join(HERE, planted)]
    run = subprocess.run(command, capture_output=True, text=True)
    test.assertEqual(run.returncode, 1, run.stdout + run.stderr)
    return sorted(run.stdout.splitlines()[:-1])
