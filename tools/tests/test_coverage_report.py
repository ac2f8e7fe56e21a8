"""The coverage report on a small coverage build: the harness libraries (src/game/sweep,
src/devserver) listed apart and left out of the whole figure and of the HTML view, branch figures
beside lines and functions."""
import os
import shutil
import subprocess
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "coverage-report")

SOURCES = {
    "src/lib1/Pick.cpp": """int Pick(int x) {
  if (x > 2) return 1;
  return 0;
}
int gChecked = 0;
void Check(int x) {
  if (x < 0) gChecked = x;
}
int Never(int x) { return x * 2; }
""",
    "src/devserver/Peer.cpp": "int Serve(int x) { if (x) return 1; return 2; }\n",
    "src/game/sweep/Sweep.cpp": "int SweepAll(int x) { return x + 1; }\n",
    "src/main/Main.cpp": """int Pick(int); void Check(int); int Serve(int); int SweepAll(int);
int main(int argc, char**) { Check(argc); return Pick(argc) + Serve(argc) + SweepAll(argc) == 3 ? 0 : 1; }
""",
}


@unittest.skipUnless(shutil.which("gcovr") and shutil.which("g++") and shutil.which("git"), "gcovr, g++ and git")
class CoverageReportTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tree = tempfile.mkdtemp()
        build = os.path.join(cls.tree, "build")
        objects = []
        for rel, text in SOURCES.items():
            path = os.path.join(cls.tree, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
            obj = os.path.join(build, rel.replace("/", "_") + ".o")
            os.makedirs(build, exist_ok=True)
            subprocess.run(["g++", "--coverage", "-O0", "-c", path, "-o", obj], check=True, cwd=cls.tree)
            objects.append(obj)
        program = os.path.join(build, "program")
        subprocess.run(["g++", "--coverage", *objects, "-o", program], check=True)
        subprocess.run([program], check=True)
        subprocess.run(["git", "init", "-q"], check=True, cwd=cls.tree)
        subprocess.run(["git", "add", "src"], check=True, cwd=cls.tree)
        cls.out = os.path.join(cls.tree, "report")
        cls.done = subprocess.run([TOOL, "--build", build, "--source", cls.tree, "--out", cls.out, "--jobs", "2",
                                   "--title", "the fixture"], capture_output=True, text=True, timeout=300)
        with open(os.path.join(cls.out, "summary.txt")) as f:
            cls.summary = f.read()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tree)

    def test_the_whole_figure_leaves_the_harness_out_and_gives_branches(self):
        self.assertEqual(self.done.returncode, 0, self.done.stderr)
        # Production: Pick.cpp and Main.cpp; Never is never called. The branches are the two ifs'
        # (one way taken each) and main's condition (one of two).
        whole = next(l for l in self.summary.splitlines() if l.startswith("Whole:"))
        self.assertIn("functions 3 of 4 (75.0 %)", whole)
        self.assertIn("branches 2 of 4 (50.0 %)", whole)
        self.assertIn("2 files", whole)
        self.assertIn("the harness (src/game/sweep, src/devserver) left out", whole)
        harness = self.summary.split("The harness, not in the whole figure")[1]
        self.assertIn("devserver", harness)
        self.assertIn("game/sweep", harness)
        self.assertNotIn("lib1", harness)

    def test_the_html_view_is_written_without_the_harness(self):
        page = os.path.join(self.out, "html", "index.html")
        self.assertIn("coverage-report: the HTML view: " + page, self.done.stdout)
        with open(page) as f:
            text = f.read()
        self.assertIn("Pick.cpp", text)
        self.assertNotIn("Peer.cpp", text)
        self.assertNotIn("Sweep.cpp", text)


if __name__ == "__main__":
    unittest.main()
