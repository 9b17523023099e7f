#!/usr/bin/env python3
"""The look lint on a planted file: it reports each marked line and nothing else, and fails."""

import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
LINT = os.path.join(HERE, 'look_lint.py')
PLANTED = os.path.join(HERE, 'planted')


class LookLintTest(unittest.TestCase):
    def test_reports_every_planted_fault_and_nothing_else(self):
        run = subprocess.run(
            [sys.executable, LINT, '--root', PLANTED, '--allow', os.path.join(PLANTED, 'bare_sizes.txt')],
            capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)

        with open(os.path.join(PLANTED, 'src', 'Planted.qml'), encoding='utf-8') as planted:
            marked = {number: re.search(r'// fault: (\w+)', line).group(1)
                      for number, line in enumerate(planted, 1) if '// fault:' in line}
        reported = {}
        for line in run.stdout.splitlines():
            found = re.match(r'src/Planted\.qml:(\d+): (?:bare )?(colour|duration|spacing|radius|list)', line)
            if found:
                reported[int(found.group(1))] = found.group(2)
        self.assertEqual(reported, marked, run.stdout)

        # One radius is left of the two allowed: the list must shrink.
        self.assertIn('src/Planted.qml: 1 bare radius left, the allow-list says 2', run.stdout)
        self.assertEqual(len(run.stdout.splitlines()), len(marked) + 1, run.stdout)


if __name__ == '__main__':
    unittest.main()
