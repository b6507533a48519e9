#!/usr/bin/env python3
"""Checks the string library against the code that uses it.

- every message number is defined once in the string fragments;
- every GetMsg(N) and FormatMsg(..., N, ...) with a message number, written as a literal or as
  a named constant (`kMsgX = N` in an enum or a constexpr int of the file or of a project
  header it includes), names a defined message;
- a backslash in a message is an escape the resource compiler knows (\\n, \\t, \\\\): an RTF
  control word is written with a doubled backslash, else "\\nosupersub" becomes a line break;
- every dialog template name and every bitmap or icon number is defined once in the
  folders' resource scripts (a second one would silently replace the first);
- a message used as a format (FormatMsg, or GetMsg(N) as the format of a printf-family call)
  has as many conversions as its callers pass arguments, and a literal argument fits its
  conversion (a quoted text for %s, a number otherwise).
Exit code 1 with one line per fault.
"""
import argparse
import os
import re
import sys

SOURCE_DIRS = ("frame", "output", "section", "beam", "column", "resistance", "local",
               "detailing", "tables", "export", "armdll", "grid", "datatip", "modes")
CONVERSION = re.compile(r"%(?:%|[-+ #0]*(?:\*|\d+)?(?:\.(?:\*|\d+))?(?:hh|h|ll|l|L|z|j|t|I64)?([diouxXeEfgGcspn]))")
ENTRY = re.compile(r'^\s*(\d+)\s*,?\s*"((?:[^"]|"")*)"\s*$')


def unescape(text):
    return text.replace('""', '"').replace("\\n", "\n").replace("\\t", "\t").replace("\\\\", "\\")


def escape_faults(raw):
    """What is wrong with the backslashes of a message as the fragment spells it."""
    faults, i = [], 0
    while i < len(raw):
        if raw[i] != "\\":
            i += 1
            continue
        following = raw[i + 1:i + 2]
        if following == "\\" or following == "t":
            i += 2
            continue
        if following == "n" and not raw.startswith("osupersub", i + 2):
            i += 2
            continue
        faults.append(raw[i:i + 12])
        i += 2
    return faults


def read_strings(fragments, faults):
    messages = {}
    for path in fragments:
        in_table = False
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                stripped = line.strip()
                if stripped.startswith("STRINGTABLE"):
                    in_table = True
                    continue
                if not in_table or stripped in ("BEGIN", "{", "") or stripped.startswith("//"):
                    continue
                if stripped in ("END", "}"):
                    in_table = False
                    continue
                m = ENTRY.match(line)
                if not m:
                    faults.append(f"{path}:{number}: not a string entry: {stripped}")
                    continue
                key = int(m.group(1))
                if key in messages:
                    faults.append(f"{path}:{number}: message {key} defined again "
                                  f"(first in {messages[key][1]})")
                    continue
                for bad in escape_faults(m.group(2)):
                    faults.append(f"{path}:{number}: message {key}: lone backslash at "
                                  f"'{bad}' (an RTF control word needs a doubled backslash)")
                messages[key] = (unescape(m.group(2)), path)
    return messages


def conversions(text):
    return [c for c in CONVERSION.findall(text) if c]


def split_arguments(text, start):
    """Arguments of the call whose opening parenthesis is at text[start]."""
    depth, args, current, i, quote = 0, [], "", start, None
    while i < len(text):
        ch = text[i]
        if quote:
            current += ch
            if ch == "\\":
                current += text[i + 1]
                i += 1
            elif ch == quote:
                quote = None
        elif ch in "\"'":
            quote = ch
            current += ch
        elif ch in "([{":
            depth += 1
            if depth > 1:
                current += ch
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                args.append(current.strip())
                return args
            current += ch
        elif ch == "," and depth == 1:
            args.append(current.strip())
            current = ""
        else:
            current += ch
        i += 1
    return None


def strip_comments(code):
    code = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), code, flags=re.S)
    return re.sub(r"//[^\n]*", "", code)


# A named integer constant: an enumerator or a constexpr int given a plain number.
CONSTANT = re.compile(r"\b(k\w+)\s*=\s*(\d+)\s*[,;}]")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


class Constants:
    """The named numbers a source sees: its own and those of the project headers it includes,
    its own first, then the nearer header's."""

    def __init__(self, root):
        self.root = root
        self.own = {}

    def of_file(self, rel):
        if rel not in self.own:
            path = os.path.join(self.root, rel)
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    code = strip_comments(f.read())
            except OSError:
                code = ""
            self.own[rel] = (dict((n, int(v)) for n, v in CONSTANT.findall(code)),
                             INCLUDE.findall(code))
        return self.own[rel]

    def seen_by(self, rel):
        seen, order, queue = {}, [], [rel]
        visited = set()
        while queue:
            current = queue.pop(0)
            if current in visited:
                continue
            visited.add(current)
            names, includes = self.of_file(current)
            order.append(names)
            queue.extend(i for i in includes if os.path.isfile(os.path.join(self.root, i)))
        for names in reversed(order):
            seen.update(names)
        return seen


def message_number(arg, constants):
    """The message number an argument names, or None when it is an expression."""
    if arg.isdigit():
        return int(arg)
    return constants.get(arg)


def check_call(where, msg_id, text, args, faults):
    convs = conversions(text)
    if len(convs) != len(args):
        faults.append(f"{where}: message {msg_id} has {len(convs)} conversions, "
                      f"the call passes {len(args)} arguments")
        return
    for conv, arg in zip(convs, args):
        if arg.startswith('"') and conv != "s":
            faults.append(f"{where}: message {msg_id}: text argument {arg} for %{conv}")
        if re.fullmatch(r"-?\d+(\.\d*)?([eE][-+]?\d+)?", arg) and conv in "sp":
            faults.append(f"{where}: message {msg_id}: number {arg} for %{conv}")
        if re.fullmatch(r"-?\d+\.\d*([eE][-+]?\d+)?", arg) and conv in "diouxXc":
            faults.append(f"{where}: message {msg_id}: double {arg} for %{conv}")


PRINTF_FORMAT_INDEX = {"snprintf": 2, "sprintf": 1, "printf": 0, "fprintf": 1, "wsprintfA": 1,
                       "wsprintf": 1, "StringCchPrintfA": 2, "_snprintf": 2}


def check_sources(root, messages, faults):
    named = Constants(root)
    for folder in SOURCE_DIRS:
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for name in files:
                # Tests ask for missing messages on purpose.
                if not name.endswith((".cpp", ".h", ".hpp", ".c")) or "_test" in name:
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    code = strip_comments(f.read())
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                constants = named.seen_by(rel)
                for m in re.finditer(r"\bGetMsg\s*\(\s*(\w+)\s*\)", code):
                    msg_id = message_number(m.group(1), constants)
                    if msg_id is None:
                        continue
                    if msg_id not in messages:
                        line = code.count("\n", 0, m.start()) + 1
                        faults.append(f"{rel}:{line}: message {msg_id} is not in the string library")
                for m in re.finditer(r"\bFormatMsg\s*\(", code):
                    args = split_arguments(code, m.end() - 1)
                    line = code.count("\n", 0, m.start()) + 1
                    if args is None or len(args) < 3:
                        continue
                    msg_id = message_number(args[2], constants)
                    if msg_id is None:
                        continue
                    if msg_id not in messages:
                        faults.append(f"{rel}:{line}: message {msg_id} is not in the string library")
                        continue
                    check_call(f"{rel}:{line}", msg_id, messages[msg_id][0], args[3:], faults)
                for fn, index in PRINTF_FORMAT_INDEX.items():
                    for m in re.finditer(r"\b" + fn + r"\s*\(", code):
                        args = split_arguments(code, m.end() - 1)
                        if args is None or len(args) <= index:
                            continue
                        fm = re.fullmatch(r"GetMsg\s*\(\s*(\w+)\s*\)", args[index])
                        msg_id = message_number(fm.group(1), constants) if fm else None
                        if msg_id is None:
                            continue
                        line = code.count("\n", 0, m.start()) + 1
                        if msg_id in messages:
                            check_call(f"{rel}:{line}", msg_id, messages[msg_id][0],
                                       args[index + 1:], faults)


RESOURCE = re.compile(r'^(\w+)\s+(DIALOGEX|DIALOG|BITMAP|ICON)\b')


def check_resource_names(source, faults):
    """Dialog templates, bitmaps and icons named twice in the resource scripts."""
    seen = {}
    for folder in SOURCE_DIRS:
        directory = os.path.join(source, folder)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            # The executable's own script is another module than the dialog library.
            if not name.endswith(".rc") or name.endswith("_test.rc") or name == "pelmo.rc":
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = RESOURCE.match(line)
                    if not m:
                        continue
                    kind = "dialog" if m.group(2).startswith("DIALOG") else m.group(2).lower()
                    key = (kind, m.group(1).upper())
                    if key in seen:
                        faults.append(f"{path}:{number}: {kind} {m.group(1)} defined again "
                                      f"(first in {seen[key]})")
                    else:
                        seen[key] = f"{path}:{number}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("fragments", nargs="*")
    options = parser.parse_args()
    faults = []
    messages = read_strings(options.fragments, faults)
    check_sources(options.source, messages, faults)
    check_resource_names(options.source, faults)
    for fault in faults:
        print(fault)
    print(f"resource check: {len(messages)} messages, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
