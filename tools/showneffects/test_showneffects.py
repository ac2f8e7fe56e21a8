"""Tests of tools/shown-effects on small source trees of their own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "shown-effects")

SCREEN = """void Screen::Shown() {
  _flyVfx->SetVisible(true);
}
"""

PLAYED = """void Screen::Played() {
  ui::PlayVFXOneShot(_burstVfx, 1.0f);
  _burstVfx->SetVisible(true);
}
"""


class ShownEffectsTest(unittest.TestCase):
    def run_tool(self, verdicts):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        os.makedirs(os.path.join(root, "src", "ui"))
        os.makedirs(os.path.join(root, "docs"))
        for name, text in (("Screen.cpp", SCREEN), ("Played.cpp", PLAYED)):
            with open(os.path.join(root, "src", "ui", name), "w") as f:
                f.write(text)
        with open(os.path.join(root, "docs", "architecture.md"), "w") as f:
            f.write("# Architecture\n\n## Shown effects\n\n" + "".join(v + "\n" for v in verdicts) + "\n## Next\n")
        done = subprocess.run([sys.executable, "-B", TOOL, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_a_shown_line_needs_a_verdict_and_a_played_one_none(self):
        cases = [
            ([], 1, "no verdict: src/ui/Screen.cpp:2: _flyVfx->SetVisible(true);"),
            (["- `src/ui/Screen.cpp:_flyVfx`: a moving marker."], 0, "1 effect loaders only made visible, 1 with a verdict"),
            (["- `src/ui/Screen.cpp:_flyVfx`: a marker.", "- `src/ui/Played.cpp:_burstVfx`: played."], 1,
             "verdict names nothing found: src/ui/Played.cpp:_burstVfx"),
        ]
        for verdicts, want, line in cases:
            with self.subTest(verdicts=verdicts):
                code, out = self.run_tool(verdicts)
                self.assertEqual(code, want, out)
                self.assertIn(line, out)


if __name__ == "__main__":
    unittest.main()
