#!/usr/bin/env python3
"""The settings check: portable reports and pictures take the program's settings from the
report context their caller hands in (output/report_context.h), never from the globals.

A portable source (one that reaches no Windows header; tests, benchmarks and the fuzz and
benchmark folders aside) that names one of the settings globals (the user's units, the
decimal separator, the report-drawing flag, the drawing file's state) or reads a picture
font of the configuration ("ReportFont", "ScreenFont") is a fault, unless it is one of the
OWNERS, the files that keep those settings and build the context from them. Win32 sources
(pages, paint handlers, report launchers) may read them: they are the callers that build a
context. Exit code 1 with one line per fault.
"""
import re
import sys

import check_roles

SETTINGS = re.compile(r"\b(UnitSettings|DecimalSeparator|ReportDrawing|PlotState)\b|"
                      r'"(ReportFont|ScreenFont)"')

TEST_SUPPORT = re.compile(r"_test_support\.h$|_test_env\.(h|cpp)$")
REMEDY = "take them from the report context"
FILE_REMEDY = "set the drawing file's state through its functions"

# The files that keep the settings, load them, or build the context from them.
OWNERS = {
    "frame/units.h", "frame/units.cpp",                   # the user's units, loaded
    "frame/number_format.h", "frame/number_format.cpp",   # the separator; the global forms
    "output/report_context.h", "output/report_context.cpp",  # the one builder
    "output/dxf_file.cpp",                                # the drawing file's own state
    "output/report_helpers.cpp",    # the shown length of a page's message
    "output/field_problem.cpp",     # a page's box shows its numbers in the settings of the moment
}


def faults(top, owners=OWNERS):
    sources = check_roles.read_sources(top)
    win32 = check_roles.win32_sources(sources)
    found = []
    for path in sorted(sources):
        if (path in win32 or path in owners or path.startswith(check_roles.EXEMPT_FOLDERS) or
                check_roles.EXEMPT_NAME.search(path) or TEST_SUPPORT.search(path)):
            continue
        names = sorted({a or b for a, b in SETTINGS.findall(sources[path])})
        if names:
            found.append("%s: reads %s; %s" % (path, ", ".join(names), REMEDY if names !=
                                               ["PlotState"] else FILE_REMEDY))
    return found


if __name__ == "__main__":
    sys.exit(check_roles.run(faults))
