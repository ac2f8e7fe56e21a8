"""A small source tree for the tests of the source scans (tools/held-pointers, tools/shown-effects):
src/ files and the verdict section of docs/architecture.md, and a run of a scan over it."""

import os
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_scan(test, tool, files, section, verdicts):
    """The exit code and report of tools/<tool> over a tree of `files` (src/ path -> text) and the
    verdict lines under the heading `section`; the tree is removed when `test` ends."""
    root = tempfile.mkdtemp()
    test.addCleanup(shutil.rmtree, root)
    for path, text in files.items():
        full = os.path.join(root, "src", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    os.makedirs(os.path.join(root, "docs"))
    with open(os.path.join(root, "docs", "architecture.md"), "w") as f:
        f.write("# Architecture\n\n" + section + "\n\n" + "".join(v + "\n" for v in verdicts) + "\n## Next\n")
    done = subprocess.run([sys.executable, "-B", os.path.join(TOOLS, tool), "--root", root],
                          capture_output=True, text=True)
    return done.returncode, done.stdout
