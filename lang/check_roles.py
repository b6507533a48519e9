#!/usr/bin/env python3
"""The role check: a source's name says what kind of code it holds.

A source that reaches windows.h (directly or through the project's headers) is Win32 and
ends in _page.cpp (a property page) or _win32.cpp (any other window, dialog or platform
call); a portable source ends in neither. Tests (_test.cpp, _wine_test.cpp), benchmarks
(_benchmark.cpp) and the fuzz and benchmark folders keep their own names. A record check or
the defaults of a record (Check<Name>Record, Set<Name>Defaults taking the record) are
defined in a _state_check.cpp, a portable validator (Check<Name>Input, Find<Name>FieldProblem)
in an _input.cpp, a portable calculation (Calc<Name>) in a _calc.cpp; "check" in a name
means a record check only (_state_check.cpp). Exit code 1 with one line per fault; KNOWN_EXCEPTIONS holds
what is on its way out, and an entry that no longer occurs is a fault too.
"""
import argparse
import os
import re
import sys

WINDOWS_HEADERS = {"windows.h", "commctrl.h", "commdlg.h", "richedit.h", "shellapi.h",
                   "prsht.h", "windowsx.h", "wingdi.h", "shlobj.h", "winspool.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
EXEMPT_NAME = re.compile(r"(_test|_wine_test|_benchmark)\.cpp$")
EXEMPT_FOLDERS = ("fuzz/", "bench/", "build/")
WIN32_NAME = re.compile(r"(_page|_win32)\.cpp$")
VALIDATOR = re.compile(
    r"^(?:int|bool)\s+(Check[A-Z]\w*Input|Find[A-Z]\w*FieldProblem)\s*\(([^)]*)", re.M)
CALCULATION = re.compile(r"^(?:int|bool|void)\s+(Calc[A-Z]\w*)\s*\(([^)]*)", re.M)
RECORD_CHECK = re.compile(
    r"^(?:int|void|bool)\s+(Check[A-Z]\w*Record|Set[A-Z]\w*Defaults)\s*\(([^)]*)\)\s*\{", re.M)

# Sources that hold another role than their name says, on their way to a name that says it.
KNOWN_EXCEPTIONS = set()


def without_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def read_sources(top):
    sources = {}
    for folder, dirs, names in os.walk(top):
        rel_folder = os.path.relpath(folder, top)
        dirs[:] = [d for d in dirs if not d.startswith(".") and
                   not (rel_folder == "." and d == "build")]
        for name in names:
            if name.endswith((".cpp", ".h", ".inc")):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, top).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    sources[rel] = without_comments(f.read())
    return sources


def win32_sources(sources):
    known = {}

    def reaches(path, trail):
        if path in known:
            return known[path]
        result = False
        for inc in INCLUDE.findall(sources[path]):
            if inc.lower() in WINDOWS_HEADERS or (
                    inc in sources and inc not in trail and reaches(inc, trail | {path})):
                result = True
                break
        known[path] = result
        return result

    return {p for p in sources if reaches(p, frozenset())}


def faults(top, exceptions=KNOWN_EXCEPTIONS):
    sources = read_sources(top)
    win32 = win32_sources(sources)
    found = []
    for path in sorted(sources):
        if not path.endswith(".cpp") or path.startswith(EXEMPT_FOLDERS) or EXEMPT_NAME.search(path):
            continue
        named_win32 = WIN32_NAME.search(path) is not None
        if path in win32 and not named_win32:
            found.append((path, "Win32 source not named _page.cpp or _win32.cpp"))
        elif path not in win32 and named_win32:
            found.append((path, "portable source named as Win32"))
        if not path.endswith("_state_check.cpp"):
            for name, params in RECORD_CHECK.findall(sources[path]):
                if "HWND" not in params and name not in ("CheckRecord", "SetDefaults"):
                    found.append((path, "record check %s outside a _state_check.cpp" % name))
        if path.endswith("_check.cpp") and not path.endswith("_state_check.cpp"):
            found.append((path, "a check other than a record check: name it _calc.cpp "
                                "(a calculation) or _input.cpp (a validator)"))
        if path not in win32:
            for pattern, suffix, role in ((VALIDATOR, "_input.cpp", "validator"),
                                          (CALCULATION, "_calc.cpp", "calculation")):
                if path.endswith(suffix):
                    continue
                for name, _ in pattern.findall(sources[path]):
                    found.append((path, "%s %s outside an %s" % (role, name, suffix)
                                  if suffix.startswith("_i") else
                                  "%s %s outside a %s" % (role, name, suffix)))
    listed = {(p, m) for p, m in found}
    reported = [f"{p}: {m}" for p, m in found if p not in exceptions]
    for p in sorted(exceptions):
        if not any(fp == p for fp, _ in listed):
            reported.append(f"{p}: listed in KNOWN_EXCEPTIONS but no longer at fault; strike it off")
    return reported


def run(find_faults):
    """The command of a source check: the faults of the tree named by --source, one a line;
    exit code 1 when there are any."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    reported = find_faults(args.source)
    for line in reported:
        print(line)
    return 1 if reported else 0


if __name__ == "__main__":
    sys.exit(run(faults))
