"""Tests of tools/shown-effects on small source trees of their own."""

import unittest

from scantree import run_scan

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
        files = {"ui/Screen.cpp": SCREEN, "ui/Played.cpp": PLAYED}
        return run_scan(self, "shown-effects", files, "## Shown effects", verdicts)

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
