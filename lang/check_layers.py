#!/usr/bin/env python3
"""Checks the layer rule: a folder includes only the folders below it.

Every `#include "folder/file"` or `#include <folder/file>` of the sources (code, tests and
resource scripts) is an edge from the including file's folder to the included one; a path
relative to the including file ("../local/x.h") is taken as the project path it names.
Includes inside comments do not count. An edge is allowed when the table LAYERS lets the
including folder reach the included one; any other edge is a fault, named by file, line and
include. A folder of the tree that holds sources but stands in no layer is a fault too, so
that a new folder cannot pass unchecked. ARCHITECTURE.md explains the order.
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
    # the program's table of the modes links every mode; the fuzz targets and the
    # benchmarks drive every folder
    ("modes", "fuzz", "bench"),
)

# A unit that is a single file instead of a folder includes no file of the program.
LEAF_FILES = tuple(unit for layer in LAYERS for unit in layer if "." in unit)

# Edges that exist today and are being removed; each names the file and what it includes.
# Empty this list as the pieces move; an entry that no longer occurs is reported.
KNOWN_EXCEPTIONS = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SUFFIXES = (".cpp", ".cc", ".cxx", ".c", ".h", ".hh", ".hpp", ".hxx", ".inc", ".inl", ".ipp", ".rc")

# Folders of the tree that are no layer and hold no program source: the build's and the
# tools' own.
NOT_LAYERS = ("build", "cmake", "scripts", "lang", "data")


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


def source_files(root, top):
    for directory, folders, names in os.walk(root):
        folders.sort()
        for name in sorted(names):
            if name.endswith(SUFFIXES):
                path = os.path.join(directory, name)
                yield os.path.relpath(path, top).replace(os.sep, "/"), path


def project_files(top):
    for layer in LAYERS:
        for unit in layer:
            if "." not in unit:
                yield from source_files(os.path.join(top, unit), top)


def unlisted_folders(top):
    """Top folders that hold sources but stand in no layer (hidden ones and NOT_LAYERS aside)."""
    listed = {unit for layer in LAYERS for unit in layer if "." not in unit}
    for name in sorted(os.listdir(top)):
        root = os.path.join(top, name)
        if (not os.path.isdir(root) or name.startswith(".") or name in listed
                or name in NOT_LAYERS):
            continue
        for rel, _ in source_files(root, top):
            yield name, rel
            break


def without_comments(text):
    """The text with its comments blanked out, line breaks kept, strings left as they are."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch for ch in text[i:j] if ch == "\n"))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def included_path(rel, target):
    """The project path an include names: relative to the including file when it starts with
    a dot, else as written."""
    if target.startswith("."):
        return os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
    return target


def check(top, exceptions=KNOWN_EXCEPTIONS):
    faults, seen = [], set()
    for folder, rel in unlisted_folders(top):
        faults.append(f"{rel}: folder {folder} stands in no layer of the table")
    for rel, path in project_files(top):
        source_unit = unit_of(rel)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = without_comments(f.read())
            for number, line in enumerate(text.split("\n"), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                written = m.group(1) or m.group(2)
                target = included_path(rel, written)
                if "/" not in target:
                    continue
                target_unit = unit_of(target)
                if target_unit is None or allowed(source_unit, target_unit):
                    continue
                if (rel, target) in exceptions:
                    seen.add((rel, target))
                    continue
                faults.append(f"{rel}:{number}: {source_unit} may not include {written}")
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
