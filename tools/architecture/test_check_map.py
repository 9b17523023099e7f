#!/usr/bin/env python3
"""The map's checker finds each fault planted in planted/, and nothing that is no fault there (an
include of a lower layer, of its own layer from beside the file, a path that exists, a folder built into
the library its layer names)."""

import unittest

from check_run import planted_reports


class PlantedFaults(unittest.TestCase):
    def test_reports_exactly_the_planted_faults(self):
        self.assertEqual(planted_reports(self, "check_map.py", "planted"), sorted([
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
