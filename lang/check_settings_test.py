#!/usr/bin/env python3
"""The settings check on small trees: who may read the settings and who is named."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_settings  # noqa: E402
from source_tree import tree  # noqa: E402


class SettingsCheck(unittest.TestCase):
    def faults(self, files):
        return check_settings.faults(tree(files))

    def test_callers_owners_and_tests_may_read_them(self):
        self.assertEqual(self.faults({
            "beam/x_page.cpp": "#include <windows.h>\nint a = UnitSettings.length.precision;\n",
            "beam/x_win32.cpp": '#include "beam/w.h"\nvoid F() { ReportDrawing = 1; }\n',
            "beam/w.h": "#include <windows.h>\n",
            "output/report_context.cpp": "ReportContext c; c.units = UnitSettings;\n",
            "beam/x_report_test.cpp": "UnitSettingsRecord saved = UnitSettings;\n",
            "beam/x_test_support.h": "inline void Metres() { UnitSettings.length.factor = 1; }\n",
            "fuzz/fuzz_x.cpp": "DecimalSeparator = ',';\n",
            # a comment that names them, and a longer name that holds one
            "beam/x_report.cpp": "// no UnitSettings here\nint MyUnitSettingsCount;\n",
        }), [])

    def test_a_portable_picture_or_report_that_reads_them_is_named(self):
        cases = [
            ({"beam/x_report.cpp": "double f = UnitSettings.length.factor;\n"},
             "beam/x_report.cpp: reads UnitSettings; take them from the report context"),
            ({"local/s.cpp": 'ReadIniFont("GENERAL", ReportDrawing ? "ReportFont" : '
                             '"ScreenFont", &f, IniPath());\n'},
             "local/s.cpp: reads ReportDrawing, ReportFont, ScreenFont; take them from the "
             "report context"),
            ({"detailing/d.cpp": "PlotState.lineType = 0;\n"},
             "detailing/d.cpp: reads PlotState; set the drawing file's state through its "
             "functions"),
            ({"section/h.h": "inline char P() { return DecimalSeparator; }\n"},
             "section/h.h: reads DecimalSeparator; take them from the report context"),
        ]
        for files, fault in cases:
            with self.subTest(fault=fault):
                self.assertEqual(self.faults(files), [fault])


if __name__ == "__main__":
    unittest.main()
