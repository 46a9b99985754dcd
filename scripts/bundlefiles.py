"""Writes what the asset scripts make (pictures, sounds) into the tree, or checks it.

    write_files(files, top, check) -> [relative paths that differ]

`files` is {absolute path: bytes}. Without `check` each differing file is written whole or not at
all (a temporary, then a rename: two runs at once never leave a file half written); with `check`
nothing is written and each differing file is printed.
"""
import os


def write_files(files, top, check):
    differ = []
    for path, data in sorted(files.items()):
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == data:
            continue
        differ.append(os.path.relpath(path, top))
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            part = f"{path}.{os.getpid()}.part"
            with open(part, "wb") as f:
                f.write(data)
            os.replace(part, path)
    if check:
        for d in differ:
            print("differs:", d)
    return differ
