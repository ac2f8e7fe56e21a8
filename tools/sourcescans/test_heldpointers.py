"""Tests of tools/held-pointers on small source trees of their own."""

import unittest

from scantree import run_scan

HEADER = """#pragma once
class Holder {
  const pbproto::GemstoneInfo* record_ = nullptr;
  const std::vector<config::ActivityBattlePass>* rows_ = nullptr;
  std::shared_ptr<const pbproto::EquipInfo> copy_;
  std::int32_t id_ = 0;
};
"""

LATER = """void Screen::Start() {
  platform::Delay(1.0f, [this] { Show(); });
}
"""

GUARDED = """void Screen::Guarded() {
  std::weak_ptr<Screen> weak = Self();
  platform::Delay(1.0f, [this, weak] { if (weak.lock()) Show(); });
}
"""


class HeldPointersTest(unittest.TestCase):
    def run_tool(self, verdicts):
        """The tool's exit code and report over a tree of HEADER, LATER, GUARDED and the verdicts."""
        files = {"ui/Holder.h": HEADER, "ui/Screen.cpp": LATER, "ui/Other.cpp": GUARDED}
        return run_scan(self, "held-pointers", files, "## Held pointers", verdicts)

    def test_each_unjudged_member_fails_and_is_named(self):
        code, out = self.run_tool([])
        self.assertEqual(code, 1)
        self.assertIn("no verdict: record src/ui/Holder.h:3 record_", out)
        self.assertIn("no verdict: list   src/ui/Holder.h:4 rows_", out)
        self.assertIn("no verdict: later  src/ui/Screen.cpp:2 Screen::Start", out)
        # A shared copy, an id and a guarded delayed call are no findings to judge.
        self.assertNotIn("copy_", out)
        self.assertNotIn("id_", out)
        self.assertNotIn("Screen::Guarded", out)
        self.assertIn("later: 2 found, 1 guarded", out)

    def test_verdicts_pass_and_a_stale_one_fails(self):
        judged = [
            "- `src/ui/Holder.h:record_` (record): the holder's own copy.",
            "- `src/ui/Holder.h:rows_` (list): used within one call.",
            "- `src/ui/Screen.cpp:Screen::Start` (later): the screen cancels the timer when it closes.",
        ]
        cases = [
            (judged, 0, None),
            (judged[:2], 1, "no verdict: later"),
            (judged + ["- `src/ui/Gone.h:ptr_` (record): gone."], 1, "verdict names nothing found: src/ui/Gone.h:ptr_"),
        ]
        for verdicts, want, line in cases:
            with self.subTest(verdicts=len(verdicts), want=want):
                code, out = self.run_tool(verdicts)
                self.assertEqual(code, want, out)
                if line:
                    self.assertIn(line, out)


if __name__ == "__main__":
    unittest.main()
