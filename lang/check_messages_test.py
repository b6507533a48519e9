#!/usr/bin/env python3
"""The resource check on small trees: message numbers written as named constants."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_messages  # noqa: E402
from source_tree import tree  # noqa: E402

STRINGS = 'STRINGTABLE\nBEGIN\n  7, "%s and %s"\n  8, "plain"\nEND\n'


def faults_of(files):
    top = tree(dict(files, **{"local/strings.rc": STRINGS}))
    faults = []
    messages = check_messages.read_strings([os.path.join(top, "local/strings.rc")], faults)
    check_messages.check_sources(top, messages, faults)
    return faults


class NamedMessages(unittest.TestCase):
    def test_a_named_format_is_checked_against_its_arguments(self):
        self.assertEqual(faults_of({
            "local/a_messages.h": "enum : int { kMsgTwoTexts = 7 };\n",
            "local/a.cpp": '#include "local/a_messages.h"\n'
                           'void F() { FormatMsg(t, n, kMsgTwoTexts, "x"); }\n',
        }), ["local/a.cpp:2: message 7 has 2 conversions, the call passes 1 arguments"])

    def test_a_named_message_that_is_not_in_the_library_is_named(self):
        self.assertEqual(faults_of({
            "local/a.cpp": "constexpr int kMsgGone = 9;\nconst char* F() { return GetMsg(kMsgGone); }\n",
        }), ["local/a.cpp:2: message 9 is not in the string library"])

    def test_the_files_own_constant_holds_over_an_included_one(self):
        self.assertEqual(faults_of({
            "local/a_messages.h": "enum : int { kMsgTitle = 7 };\n",
            "local/a.cpp": '#include "local/a_messages.h"\nnamespace {\nenum : int { kMsgTitle = 8 };\n}\n'
                           "void F() { snprintf(b, n, GetMsg(kMsgTitle)); }\n",
        }), [])

    def test_an_expression_is_left_to_the_callers_tests(self):
        self.assertEqual(faults_of({
            "local/a.cpp": "void F(int k) { FormatMsg(t, n, kBase + k, 1, 2, 3); GetMsg(kUnknown); }\n",
        }), [])


if __name__ == "__main__":
    unittest.main()
