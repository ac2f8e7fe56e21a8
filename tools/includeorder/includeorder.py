#!/usr/bin/env python3
"""Checks that no source file under src/ includes a header of a library after its own in
the library order (CLIENT_LIBRARY_ORDER in the top CMakeLists.txt: each library may use only
those before it). Test code (files named *Test.cpp and files under a testing/ folder) may
also include what TEST_USES lists: the local peers (`devserver`), which every library's tests
run against, and the two test-only uses of a later library that the test programs link.

Usage: tools/includeorder/includeorder.py [SOURCE_DIR]   (default: this checkout)

A file belongs to the library of the longest directory of the order that holds it
(src/net/messages/Codec.h is `net/messages`, src/net/NetNode.h is `net`); a quoted include
names a library the same way by its path ("net/messages/Codec.h"). Includes in angle
brackets, and quoted ones that name no library (a file beside the includer), are not checked.
Prints one line for each include that runs back up the order and exits 1 when there is one.
"""

import argparse
import os
import re
import sys

# What test code may include beyond its library's place: (the includer's library or None for
# any, the included path's start, why).
TEST_USES = (
    (None, "devserver/", "the local peers every library's tests run against"),
    ("platform", "core/testing/LogCapture.h", "the one log capture of every library's tests"),
    ("core", "net/messages/", "wire records as sample records of the data nodes' merges"),
)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ORDER = re.compile(r"set\(\s*CLIENT_LIBRARY_ORDER\s+([^)]*)\)", re.S)


def read_order(source_dir):
    """The library directories of CLIENT_LIBRARY_ORDER, in their order."""
    path = os.path.join(source_dir, "CMakeLists.txt")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    m = ORDER.search(text)
    if not m:
        raise ValueError(f"{path}: no set(CLIENT_LIBRARY_ORDER ...)")
    body = re.sub(r"#[^\n]*", "", m.group(1))
    return body.split()


def library_of(path, order):
    """The library of a path relative to src/ (the longest directory of the order that
    holds it), or None."""
    best = None
    for lib in order:
        if path.startswith(lib + "/") and (best is None or len(lib) > len(best)):
            best = lib
    return best


def is_test_code(path):
    parts = path.split("/")
    return parts[-1].endswith("Test.cpp") or "testing" in parts[:-1]


def test_use(own, included):
    """True when test code of library `own` may include `included` beyond its place."""
    return any((lib is None or lib == own) and included.startswith(start) for lib, start, _ in TEST_USES)


def violations(source_dir, order):
    """(file, line number, includer's library, included path, included library) for each
    include under src/ that runs back up the order."""
    rank = {lib: i for i, lib in enumerate(order)}
    src = os.path.join(source_dir, "src")
    found = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            own = library_of(rel, order)
            if own is None:
                continue
            test = is_test_code(rel)
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = library_of(m.group(1), order)
                    if target is None or rank[target] <= rank[own]:
                        continue
                    if test and test_use(own, m.group(1)):
                        continue
                    found.append(("src/" + rel, number, own, m.group(1), target))
    return found


def main(argv):
    parser = argparse.ArgumentParser(prog="includeorder", description="Lists the includes under src/ that run back up the library order.", formatter_class=lambda prog: argparse.HelpFormatter(prog, max_help_position=36, width=150))
    parser.add_argument("source_dir", nargs="?",
                        default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                        help="the checkout whose CMakeLists.txt and src/ are read (default this one)")
    source_dir = parser.parse_args(argv[1:]).source_dir
    try:
        order = read_order(source_dir)
    except (OSError, ValueError) as e:
        print(f"includeorder: {e}", file=sys.stderr)
        return 2
    found = violations(source_dir, order)
    for path, number, own, included, target in found:
        print(f"{path}:{number}: {own} includes \"{included}\" of {target}, which comes after it in the library order")
    if found:
        print(f"includeorder: {len(found)} include(s) run back up the library order (CLIENT_LIBRARY_ORDER in CMakeLists.txt)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
