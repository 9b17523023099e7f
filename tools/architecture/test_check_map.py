#!/usr/bin/env python3
"""The map's checker finds each fault planted in planted/, and nothing that is no fault there (an
include of a lower layer, of its own layer from beside the file, a path that exists, a folder built into
the library its layer names)."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


class PlantedFaults(unittest.TestCase):
    def test_reports_exactly_the_planted_faults(self):
        run = subprocess.run([sys.executable, os.path.join(HERE, "check_map.py"), "--root",
                              os.path.join(HERE, "planted")], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        reports = run.stdout.splitlines()[:-1]
        self.assertEqual(sorted(reports), sorted([
            "missing folder line: src/stray",
            "no such path: src/bottom/gone.h",
            'upward include: src/bottom/bottom.h:3 includes top/top.h '
            '(src/top is in the layer "1. Top (`planted_top`)", above src/bottom in "2. Bottom (`planted_bottom`)")',
            'the layer "2. Bottom (`planted_bottom`)" names planted_bottom, which src/CMakeLists.txt does not make',
            'build library: src/bottom is built into planted_top, but its layer "2. Bottom (`planted_bottom`)" '
            'names planted_bottom',
        ]))


if __name__ == "__main__":
    unittest.main()
