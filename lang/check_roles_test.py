#!/usr/bin/env python3
"""The role check on small trees: which names it lets pass and which it names."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_roles  # noqa: E402
from source_tree import tree  # noqa: E402


class RoleCheck(unittest.TestCase):
    def faults(self, files, exceptions=frozenset()):
        return check_roles.faults(tree(files), exceptions)

    def test_names_that_say_their_role_pass(self):
        self.assertEqual(self.faults({
            "local/x_page.cpp": "#include <windows.h>\n",
            "local/x_win32.cpp": '#include "local/x_box.h"\n',
            "local/x_box.h": "#include <commctrl.h>\n",
            "local/x_calc.cpp": '#include "local/x_calc.h"\nint CalcX(XState* s) {\n}\n',
            "local/x_input.cpp": "bool FindXFieldProblem(const XState& s, FieldProblem* p) {\n}\n",
            "local/x_state_check.cpp": "int CheckXRecord(void* record) {\n  return 0;\n}\n",
            "local/x_wine_test.cpp": "#include <windows.h>\n",
            "fuzz/fuzz_x.cpp": "#include <windows.h>\n",
        }), [])

    def test_a_name_that_hides_its_role_is_named(self):
        cases = [
            # Win32 through a project header, two levels down
            ({"local/a.cpp": '#include "local/b.h"\n', "local/b.h": '#include "local/c.h"\n',
              "local/c.h": "#include <Windows.h>\n"},
             "local/a.cpp: Win32 source not named _page.cpp or _win32.cpp"),
            ({"local/a_win32.cpp": "#include <cstdio>\n"},
             "local/a_win32.cpp: portable source named as Win32"),
            ({"beam/b.cpp": "void SetBeamDefaults(BeamState* s) {\n}\n"},
             "beam/b.cpp: record check SetBeamDefaults outside a _state_check.cpp"),
            ({"local/x_calc.cpp": "int CheckXInput(const XState& s) {\n  return 0;\n}\n"},
             "local/x_calc.cpp: validator CheckXInput outside an _input.cpp"),
            ({"local/x_input.cpp": "int CalcX(XState* s) {\n  return 0;\n}\n"},
             "local/x_input.cpp: calculation CalcX outside a _calc.cpp"),
            ({"column/x_check.cpp": "#include <cmath>\n"},
             "column/x_check.cpp: a check other than a record check: name it _calc.cpp "
             "(a calculation) or _input.cpp (a validator)"),
        ]
        for files, fault in cases:
            with self.subTest(fault=fault):
                self.assertEqual(self.faults(files), [fault])

    def test_a_window_include_in_a_comment_does_not_count(self):
        self.assertEqual(self.faults({"local/a.cpp": "// #include <windows.h>\n"}), [])

    def test_a_page_bound_default_taking_a_window_is_no_record_check(self):
        self.assertEqual(self.faults({
            "local/a_page.cpp": "#include <windows.h>\nvoid SetXDefaults(HWND page) {\n}\n"}), [])

    def test_an_exception_that_no_longer_occurs_is_named(self):
        self.assertEqual(self.faults({"local/a_page.cpp": "#include <windows.h>\n"},
                                     {"local/a.cpp"}),
                         ["local/a.cpp: listed in KNOWN_EXCEPTIONS but no longer at fault; "
                          "strike it off"])


if __name__ == "__main__":
    unittest.main()
