#!/usr/bin/env python3
"""Checks that no data-node file includes the dialog layer: data nodes merge what the server
pushes and mark what changed; a presenter in the feature's ui folder opens the banner, tip or
screen. A data-node file is a header under src/ that declares a class deriving from
core::GameDataNode (directly or through another data node) and the .cpp of the same name beside
it; the dialog layer is the `ui` library (a quoted include that starts with "ui/").

The files that still include the layer, waiting for their presenter, are listed in
tools/includeorder/node-dialogs-waiting.txt (one path a line, "#" starts a comment). The list
only shrinks: a data-node file that includes the layer and is not listed fails the check, and so
does a listed file that no longer includes it (or is gone), so that the list says what is left.

Usage: tools/includeorder/nodedialogs.py [SOURCE_DIR]   (default: this checkout)
Prints one line for each fault and exits 1 when there is one.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"ui/[^"]+"', re.M)
CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{", re.M)
BASE = re.compile(r"(?:public|protected|private)?\s*(?:virtual\s+)?((?:\w+::)*\w+)")
WAITING = os.path.join("tools", "includeorder", "node-dialogs-waiting.txt")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def headers(source_dir):
    """(path relative to the checkout, text) of every header under src/, in path order."""
    found = []
    for root, dirs, files in os.walk(os.path.join(source_dir, "src")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".hpp")):
                full = os.path.join(root, name)
                found.append((os.path.relpath(full, source_dir).replace(os.sep, "/"), read(full)))
    return found


def node_files(source_dir):
    """The data-node files: each header declaring a data node, and its .cpp when there is one."""
    declared = []  # (header, class, bases)
    for path, text in headers(source_dir):
        for m in CLASS.finditer(text):
            bases = [b.group(1).split("::")[-1] for b in BASE.finditer(m.group(2)) if b.group(1)]
            declared.append((path, m.group(1), bases))
    nodes = {"GameDataNode"}
    grew = True
    while grew:  # a node's subclasses are nodes too
        grew = False
        for _, name, bases in declared:
            if name not in nodes and any(b in nodes for b in bases):
                nodes.add(name)
                grew = True
    nodes.discard("GameDataNode")
    files = set()
    for path, name, _ in declared:
        if name in nodes:
            files.add(path)
            cpp = os.path.splitext(path)[0] + ".cpp"
            if os.path.isfile(os.path.join(source_dir, cpp)):
                files.add(cpp)
    return sorted(files)


def waiting(source_dir):
    """The listed paths, in the list's order."""
    path = os.path.join(source_dir, WAITING)
    if not os.path.isfile(path):
        return []
    listed = []
    for line in read(path).splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            listed.append(line)
    return listed


def faults(source_dir):
    """One line for each data-node file that includes the layer unlisted, and each listed file
    that no longer does."""
    listed = waiting(source_dir)
    including = [f for f in node_files(source_dir) if INCLUDE.search(read(os.path.join(source_dir, f)))]
    found = []
    for f in including:
        if f not in listed:
            found.append(f"{f}: a data node includes the dialog layer; its presenter (in the feature's ui folder) "
                         "opens the banner, tip or screen")
    for f in listed:
        if f not in including:
            found.append(f"{WAITING}: {f} no longer includes the dialog layer (or is no data-node file): "
                         "take it off the list")
    return found


def main(argv):
    parser = argparse.ArgumentParser(prog="nodedialogs", description="Lists the data-node files that include the dialog layer.")
    parser.add_argument("source_dir", nargs="?",
                        default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                        help="the checkout whose src/ is read (default this one)")
    source_dir = parser.parse_args(argv[1:]).source_dir
    found = faults(source_dir)
    for line in found:
        print(line)
    if found:
        print(f"nodedialogs: {len(found)} fault(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
