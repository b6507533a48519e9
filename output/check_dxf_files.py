#!/usr/bin/env python3
"""Reads every drawing file in the given folder with an independent DXF reader and fails
when one cannot be read or its audit finds errors."""
import glob
import os
import sys

import ezdxf
from ezdxf import recover


def main():
    folder = sys.argv[1]
    files = sorted(glob.glob(os.path.join(folder, "*.dxf")))
    if not files:
        print(f"no drawing files in {folder}")
        return 1
    faults = 0
    for path in files:
        try:
            doc = ezdxf.readfile(path)
        except Exception as error:  # the reader's own message says what is wrong
            print(f"{path}: cannot be read: {error}")
            faults += 1
            continue
        auditor = doc.audit()
        for error in auditor.errors:
            print(f"{path}: audit error: {error.message}")
        for fix in auditor.fixes:
            print(f"{path}: audit fix: {fix.message}")
        if auditor.has_errors or auditor.has_fixes:
            faults += 1
        else:
            print(f"{path}: {len(doc.modelspace())} entities, clean")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
