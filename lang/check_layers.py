#!/usr/bin/env python3
"""Checks the layer rule: a folder includes only the folders below it.

Every `#include "folder/file"` of the sources (code, tests and resource scripts) is an edge
from the including file's folder to the included one. An edge is allowed when the table
LAYERS lets the including folder reach the included one; any other edge is a fault, named by
file, line and include. ARCHITECTURE.md explains the order.
Exit code 1 with one line per fault.
"""
import argparse
import os
import re
import sys

# Bottom up. A folder may include its own files and those of every layer before its own;
# folders of one layer do not include each other.
LAYERS = (
    ("datatip",),    # our data-tip library
    ("grid",),       # our grid control; it shows its tips through datatip
    ("frame",),      # the application frame, the kit every mode stands on
    ("output",),     # reports, drawings, charts, the rich-text box
    ("armdll/arm_records.h",),  # the library's records: a leaf that includes nothing
    ("section",),    # the cross-section, bars, materials
    ("armdll",),     # the reinforcement library
    ("beam",),
    ("column",),
    ("export",),     # the reinforcement interchange export reads the beam and column records
    ("resistance", "local", "detailing", "tables"),  # the other modes
    ("fuzz", "bench"),  # the fuzz targets and the benchmarks drive every folder
)

# A unit that is a single file instead of a folder includes no file of the program.
LEAF_FILES = tuple(unit for layer in LAYERS for unit in layer if "." in unit)

# Edges that exist today and are being removed; each names the file and what it includes.
# Empty this list as the pieces move; an entry that no longer occurs is reported.
KNOWN_EXCEPTIONS = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SUFFIXES = (".cpp", ".h", ".inc", ".rc")


def unit_of(path):
    """The layer unit of a project path: a leaf file, a folder, or None outside the layers."""
    if path in LEAF_FILES:
        return path
    folder = path.split("/", 1)[0]
    for layer in LAYERS:
        if folder in layer:
            return folder
    return None


def level_of(unit):
    for level, layer in enumerate(LAYERS):
        if unit in layer:
            return level
    return None


def allowed(source_unit, target_unit):
    if source_unit == target_unit:
        return True
    if source_unit in LEAF_FILES:
        return False
    if target_unit in LEAF_FILES and target_unit.split("/", 1)[0] == source_unit:
        return True  # a folder includes its own leaf
    return level_of(target_unit) < level_of(source_unit)


def project_files(top):
    for layer in LAYERS:
        for unit in layer:
            if "." in unit:
                continue
            root = os.path.join(top, unit)
            for directory, _, names in os.walk(root):
                for name in sorted(names):
                    if name.endswith(SUFFIXES):
                        path = os.path.join(directory, name)
                        yield os.path.relpath(path, top).replace(os.sep, "/"), path


def check(top, exceptions=KNOWN_EXCEPTIONS):
    faults, seen = [], set()
    for rel, path in project_files(top):
        source_unit = unit_of(rel)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or "/" not in m.group(1):
                    continue
                target = m.group(1)
                target_unit = unit_of(target)
                if target_unit is None or allowed(source_unit, target_unit):
                    continue
                if (rel, target) in exceptions:
                    seen.add((rel, target))
                    continue
                faults.append(f"{rel}:{number}: {source_unit} may not include {target}")
    stale = sorted(set(exceptions) - seen)
    return faults, stale


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    options = parser.parse_args()
    faults, stale = check(options.source)
    for fault in faults:
        print(fault)
    for rel, target in stale:
        print(f"note: {rel} no longer includes {target}; remove it from KNOWN_EXCEPTIONS")
    print(f"layer check: {len(faults)} faults, "
          f"{len(KNOWN_EXCEPTIONS) - len(stale)} known exceptions left")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
