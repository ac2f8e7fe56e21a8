"""tools/docs-lines: a page's line past the limit and a citation of a file outside the tree are
faults named by page and line; the page left out for its owner's reflow is not read."""
import os
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def check(pages):
    with tempfile.TemporaryDirectory() as root:
        os.mkdir(os.path.join(root, "docs"))
        for name, text in pages.items():
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)
        return subprocess.run(["python3", "-B", os.path.join(ROOT, "tools", "docs-lines"), "--root", root],
                              capture_output=True, text=True)


class DocsLinesTest(unittest.TestCase):
    def test_faults_are_named_by_page_and_line(self):
        cases = [
            # pages, exit code, what the output names
            ({"docs/a.md": "short\n" + "x" * 200 + "\n"}, 0, ""),
            ({"docs/a.md": "short\n" + "x" * 201 + "\n"}, 1, "docs/a.md:2: 201 characters"),
            # characters, not bytes: 200 letters of three bytes each are within the limit
            ({"docs/a.md": "主" * 200 + "\n"}, 0, ""),
            ({"README.md": "y" * 300 + "\n"}, 1, "README.md:1: 300 characters"),
            ({"docs/reach.md": "z" * 900 + "\n"}, 1, "docs/reach.md:1: 900 characters"),
            ({"docs/b.md": "see /work/shared/DESIGN.md\n"}, 1, "docs/b.md:1: cites a file outside the tree"),
            ({"docs/b.md": "see [it](../shared/DESIGN.md)\n"}, 1, "docs/b.md:1: cites a file outside the tree"),
            ({"docs/b.md": "see docs/build.md and src/core/Log.h\n"}, 0, ""),
        ]
        for pages, code, named in cases:
            with self.subTest(pages=list(pages)):
                done = check(pages)
                self.assertEqual(done.returncode, code, done.stdout + done.stderr)
                self.assertIn(named, done.stdout)


if __name__ == "__main__":
    unittest.main()
