#!/usr/bin/env python3
"""The docs' name checker finds each stale name planted in planted/, on its line, and passes the names the
planted code has, those not of the tree (Qt's, the standard library's, a build's) and placeholders."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


class PlantedFaults(unittest.TestCase):
    def test_reports_exactly_the_planted_faults(self):
        run = subprocess.run([sys.executable, os.path.join(HERE, "check_doc_names.py"), "--root",
                              os.path.join(HERE, "planted")], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        reports = run.stdout.splitlines()[:-1]
        self.assertEqual(sorted(reports), sorted([
            "docs/names.md:7: no such name in the code: `goneCall()`",
            "docs/names.md:7: no such name in the code: `RealType::goneMember`",
            "docs/names.md:7: no such name in the code: `RealType.goneMember`",
            "docs/names.md:7: no such file or folder: `src/real/gone.h`",
            "docs/names.md:7: no such file or folder: `gone_file.cpp`",
            "docs/names.md:8: no such file or folder: `real/gone`",
            "docs/names.md:8: no such name in the code: `MentionedOnlyInDocs`",
            "docs/names.md:9: no such name in the code: `MentionedOnlyInDocs`",
            "ARCHITECTURE.md:4: no such name in the code: `GoneType`",
        ]))


if __name__ == "__main__":
    unittest.main()
