#!/usr/bin/env python3
"""The docs' name checker finds each stale name planted in planted_names/, on its line, and passes the
names the planted code has, those not of the tree (Qt's, the standard library's, a build's) and
placeholders."""

import unittest

from check_run import planted_reports


class PlantedFaults(unittest.TestCase):
    def test_reports_exactly_the_planted_faults(self):
        self.assertEqual(planted_reports(self, "check_doc_names.py", "planted_names"), sorted([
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
