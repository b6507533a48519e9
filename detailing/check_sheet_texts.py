#!/usr/bin/env python3
"""Reads the detailing sheets' drawing files with an independent DXF reader, told no code
page: their texts must come out Cyrillic, every layer an entity names must be in the LAYER
table, the header's dimension style must be defined, and a sheet with a bar schedule
(circle_10_a4_2.dxf) must hold a bar row whose text starts with the diameter sign."""
import os
import sys

import ezdxf


def check(path, faults):
    doc = ezdxf.readfile(path)
    name = os.path.basename(path)
    if doc.encoding.lower() not in ("cp1251", "windows-1251"):
        faults.append(f"{name}: read as {doc.encoding}, not as code page 1251")
    texts = [e.dxf.text for e in doc.modelspace().query("TEXT")]
    if not any(any("\u0410" <= ch <= "\u044f" for ch in t) for t in texts):
        faults.append(f"{name}: no Cyrillic text")
    layers = {layer.dxf.name.upper() for layer in doc.layers}
    for entity in doc.modelspace():
        if entity.dxf.layer.upper() not in layers:
            faults.append(f"{name}: layer {entity.dxf.layer} is not in the LAYER table")
            break
    style = doc.header.get("$DIMSTYLE", "")
    if style and not doc.dimstyles.has_entry(style):
        faults.append(f"{name}: dimension style {style} is not defined")
    return [e for e in doc.modelspace().query("TEXT")]


def main():
    folder = sys.argv[1]
    faults = []
    for sheet in ("circle_10_a4_2.dxf", "tied_5_1_a3.dxf", "cage_round_8.dxf"):
        path = os.path.join(folder, sheet)
        if not os.path.exists(path):
            faults.append(f"{sheet}: not written")
            continue
        texts = check(path, faults)
        if "\u0421\u043f\u0435\u0446\u0438\u0444\u0438\u043a\u0430\u0446\u0438\u044f" not in [
                t.dxf.text for t in texts] and sheet != "cage_round_8.dxf":
            faults.append(f"{sheet}: the schedule's title is not read as Cyrillic")
        rows = [t.plain_text() for t in texts if "L=" in t.dxf.text]
        if not rows or not all(row.startswith("\u00d8") for row in rows):
            faults.append(f"{sheet}: bar rows without the diameter sign: {rows[:2]}")
    for fault in faults:
        print(fault)
    if not faults:
        print("the sheets' texts read as Cyrillic with the diameter sign")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
