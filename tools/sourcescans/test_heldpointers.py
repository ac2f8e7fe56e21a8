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


CELL_H = """#pragma once
class GiftCell {
  const config::ActivityGift* gift_ = nullptr;
  const config::Item* shown_ = nullptr;
  std::int32_t giftId_ = 0;
};
class GiftPage {
  std::vector<const config::ActivityGift*> rows_;
  const config::Item* shown_ = nullptr;
};
"""

CELL_CPP = """void GiftCell::Assign(const config::ActivityGift& gift) {
  gift_ = &gift;
  shown_ = Icon(gift);
  Draw(shown_);
}

void GiftCell::ClickBuy() {
  if (gift_) Buy(gift_->ID);
}

void GiftPage::InitComponent() {
  _list->SetItemRenderer([this](int index, platform::GObject* cell) {
    Draw(cell, *rows_[index]);
  });
  _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  Show(shown_);
}
"""


class HeldRowUseTest(unittest.TestCase):
    def run_tool(self, verdicts):
        files = {"ui/GiftCell.h": CELL_H, "ui/GiftCell.cpp": CELL_CPP}
        return run_scan(self, "held-pointers", files, "## Held pointers", verdicts)

    def test_a_row_read_on_a_tap_or_a_list_draw_needs_its_own_verdict(self):
        blanket = ["- all `row` findings: a kept row stays readable.", "- all `row-use` findings: refused."]
        code, out = self.run_tool(blanket)
        self.assertEqual(code, 1, out)
        # Read in a tap function and in an item renderer: no blanket verdict covers them.
        self.assertIn("no verdict: row-use src/ui/GiftCell.h:3 gift_", out)
        self.assertIn("no verdict: row-use src/ui/GiftCell.h:8 rows_", out)
        # Read only where the class draws (the same name in the other class included): a `row`.
        self.assertNotIn("shown_", out)
        self.assertNotIn("giftId_", out)
        self.assertIn("row: 2 found, 0 guarded, 2 with a verdict, 0 without", out)
        self.assertIn("row-use: 2 found, 0 guarded, 0 with a verdict, 2 without", out)
        judged = blanket[:1] + [
            "- `src/ui/GiftCell.h:gift_` (row-use): looked up again by the tap.",
            "- `src/ui/GiftCell.h:rows_` (row-use): made again every frame.",
        ]
        code, out = self.run_tool(judged)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
