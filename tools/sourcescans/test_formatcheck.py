"""Tests of tools/format-check on small git repositories of their own (the tree's .clang-format)."""

import os
import shutil
import subprocess
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(TOOLS)
FORMATTED = "int f() {\n  return 1;\n}\n"
OUT_OF_LAYOUT = FORMATTED + "int   g( ) { return 2 ; }\n"
# A file whose old lines predate the layout: only the line the change adds is held to it.
OLD = "int  old( )  { return 0; }\n"


@unittest.skipUnless(shutil.which("git") and shutil.which("git-clang-format") and shutil.which("clang-format-14"),
                     "git, git-clang-format or clang-format-14 is not installed")
class FormatCheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.dir, "tools"))
        shutil.copy(os.path.join(TOOLS, "format-check"), os.path.join(self.dir, "tools"))
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.dir)
        self.write("a.cpp", FORMATTED)
        self.write("old.cpp", OLD)
        self.git("init", "-q", "-b", "main")
        self.commit("base")
        self.git("checkout", "-q", "-b", "topic")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, text):
        with open(os.path.join(self.dir, name), "w", encoding="utf-8") as f:
            f.write(text)

    def git(self, *args):
        subprocess.run(["git", "-C", self.dir, "-c", "user.email=t@t", "-c", "user.name=t", *args], check=True,
                       capture_output=True)

    def commit(self, message):
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)

    def check(self, *args):
        env = {k: v for k, v in os.environ.items() if k != "CLIENT_FORMAT_BASE"}
        result = subprocess.run([os.path.join(self.dir, "tools", "format-check"), *args], capture_output=True, text=True,
                                env=env)
        return result.returncode, result.stdout

    def test_changed_lines_out_of_layout_fail_until_fixed_committed_or_not(self):
        self.write("a.cpp", OUT_OF_LAYOUT)
        for committed in (False, True):
            with self.subTest(committed=committed):
                if committed:
                    self.commit("g")
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn("+int g() { return 2; }", out)
        code, out = self.check("--fix")
        self.assertEqual(code, 0, out)
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_only_the_changed_lines_of_an_old_file_are_held_to_the_layout(self):
        self.write("old.cpp", OLD + "int added() { return 2; }\n")
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_no_base_skips_and_the_base_itself_passes(self):
        self.git("checkout", "-q", "main")
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.git("branch", "-m", "main", "trunk")
        code, out = self.check()
        self.assertEqual(code, 77, out)
        self.assertIn("skipped", out)
        code, out = self.check("--base", "trunk")
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
