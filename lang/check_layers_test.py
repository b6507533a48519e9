#!/usr/bin/env python3
"""The layer check on small trees: which includes it lets pass and which it names."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402
from source_tree import tree  # noqa: E402


class LayerCheck(unittest.TestCase):
    def faults(self, files):
        faults, _ = check_layers.check(tree(files))
        return faults

    def test_includes_of_lower_layers_and_own_files_pass(self):
        self.assertEqual(self.faults({
            "local/page.cpp": '#include "local/page.h"\n#include "section/bar_set.h"\n'
                              '#include "frame/messages.h"\n#include "grid/spread.h"\n',
            "column/detail.cpp": '#include "beam/beam_state.h"\n#include <windows.h>\n',
            "section/result.h": '#include "armdll/arm_records.h"\n',
            "fuzz/fuzz_x.cpp": '#include "local/elocal2_calc.h"\n#include "resistance/force_file.h"\n',
            "dialogs.rc": '#include "local/x.h"\n',  # outside the layers
        }), [])

    def test_each_wrong_edge_is_named_by_file_line_and_include(self):
        cases = [
            ("frame/a.cpp", '\n#include "output/rtf.h"\n', "frame/a.cpp:2: frame may not include output/rtf.h"),
            ("grid/b_test.cpp", '#include "frame/grid_tools.h"\n', "grid/b_test.cpp:1: grid may not include frame/grid_tools.h"),
            ("section/c.rc", '#include "beam/beam_ids.h"\n', "section/c.rc:1: section may not include beam/beam_ids.h"),
            ("local/d.h", '  #  include "tables/tables_ids.h"\n', "local/d.h:1: local may not include tables/tables_ids.h"),
            ("armdll/arm_records.h", '#include "frame/units.h"\n', "armdll/arm_records.h:1: armdll/arm_records.h may not include frame/units.h"),
            ("section/e.cpp", '#include "armdll/arm_library.h"\n', "section/e.cpp:1: section may not include armdll/arm_library.h"),
            ("resistance/f.cpp", '#include "fuzz/fuzz_support.h"\n', "resistance/f.cpp:1: resistance may not include fuzz/fuzz_support.h"),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path):
                self.assertEqual(self.faults({path: text}), [fault])

    def test_relative_angle_bracket_and_every_source_kind_are_read(self):
        cases = [
            ("frame/a.cpp", '#include "../local/elocal2_mode.h"\n', "frame/a.cpp:1: frame may not include ../local/elocal2_mode.h"),
            ("frame/sub/b.cpp", '#include "../../output/rtf.h"\n', "frame/sub/b.cpp:1: frame may not include ../../output/rtf.h"),
            ("section/c.cpp", '#include <beam/beam_state.h>\n', "section/c.cpp:1: section may not include beam/beam_state.h"),
            ("grid/d.hpp", '#include "frame/x.h"\n', "grid/d.hpp:1: grid may not include frame/x.h"),
            ("output/e.inl", '#include "section/y.h"\n', "output/e.inl:1: output may not include section/y.h"),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path):
                self.assertEqual(self.faults({path: text}), [fault])

    def test_includes_in_comments_and_outside_headers_pass(self):
        self.assertEqual(self.faults({
            "frame/a.cpp": '/* was:\n#include "local/x.h"\n*/\n// #include "beam/y.h"\n'
                           'const char* p = "/*";\n#include "frame/z.h"\n#include <vector>\n'
                           '#include <gtest/gtest.h>\n#include "../frame/w.h"\n',
        }), [])
        # The compiler reads a comment as a blank: what follows it on its line still counts.
        self.assertEqual(self.faults({"frame/b.cpp": '/* a */ #include "local/x.h"\n'}),
                         ["frame/b.cpp:1: frame may not include local/x.h"])
        self.assertEqual(self.faults({"frame/c.cpp": '/* a\n */\n#include "local/x.h"\n'}),
                         ["frame/c.cpp:3: frame may not include local/x.h"])

    def test_a_folder_with_sources_outside_the_table_is_a_fault(self):
        self.assertEqual(self.faults({"newmode/page.cpp": '#include "frame/x.h"\n',
                                      "scripts/tool.py": "", "cmake/x.cmake": ""}),
                         ["newmode/page.cpp: folder newmode stands in no layer of the table"])

    def test_a_known_exception_passes_and_a_gone_one_is_reported(self):
        exceptions = {("frame/a.cpp", "local/b.h"), ("frame/c.cpp", "local/d.h")}
        faults, stale = check_layers.check(tree({"frame/a.cpp": '#include "local/b.h"\n'}),
                                           exceptions)
        self.assertEqual(faults, [])
        self.assertEqual(stale, [("frame/c.cpp", "local/d.h")])


if __name__ == "__main__":
    unittest.main()
