"""A small source tree in a temporary folder, for the cases of the source checks."""
import os
import tempfile


def tree(files):
    """The folder holding each path of `files` with its text."""
    top = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(top, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return top
