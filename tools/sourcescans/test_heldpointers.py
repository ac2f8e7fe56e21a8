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

    def test_a_delayed_call_broken_after_its_parenthesis_is_found(self):
        split = "void Screen::Start() {\n  timer_ = Timers::CallLater(\n      duration_, [this] { Finish(); }, true);\n}\n"
        files = {"ui/Screen.cpp": split}
        code, out = run_scan(self, "held-pointers", files, "## Held pointers", [])
        self.assertEqual(code, 1, out)
        self.assertIn("no verdict: later  src/ui/Screen.cpp:2 Screen::Start", out)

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


# One row member per way a class reads it later, each read in one function only; `kept_` is read
# only where the class draws, and by a function of the same name on another object.
BOUND_H = """#pragma once
class Shelf {
  const config::Item* renderItem_ = nullptr;
  const config::Item* renderer_ = nullptr;
  const config::Item* browse_ = nullptr;
  const config::Item* wear_ = nullptr;
  const config::Item* migrate_ = nullptr;
  const config::Item* arrow_ = nullptr;
  const config::Item* preview_ = nullptr;
  const config::Item* confirm_ = nullptr;
  const config::Item* select_ = nullptr;
  const config::Item* tween_ = nullptr;
  const config::Item* kept_ = nullptr;
  const config::Item* sorted_ = nullptr;
};
"""

BOUND_CPP = """void Shelf::InitComponent() {
  if (_browse) _browse->OnClick().Add([this](platform::EventContext&) { Browse(); });
  cell.SetOnClick([this, i] { Wear(i); });
  _combo->onChanged = [this] { this->Migrate(); };
  platform::DelayFrames(2, [this] { Arrow(); });
  ui::BindClick(_buy, this, &Shelf::BuyPreview);
  dialog.okCallback = [this]() {
    Confirm();
  };
  _tabs->OnClickItem().Add([this](platform::EventContext& ctx) { OnSelect(Index(ctx)); });
  _fly->Tween().OnComplete([this] { Land(); });
  _cells->SetItemRenderer([this](int i, platform::GObject* cell) { _cell->Draw(); });
  std::sort(rows.begin(), rows.end(), [this](int a, int b) { return Order(a) < Order(b); });
  if (_cell->onChanged == nullptr) Draw();
}

void Shelf::ItemRender(int i, platform::GObject* cell) { Show(renderItem_); }

void Shelf::RowRenderer(int i, platform::GObject* cell) { Show(renderer_); }

void Shelf::Browse() { Show(browse_); }

void Shelf::Wear(int i) { Show(wear_); }

void Shelf::Migrate() { Show(migrate_); }

void Shelf::Arrow() { Show(arrow_); }

void Shelf::BuyPreview() { Show(preview_); }

void Shelf::Confirm() { Show(confirm_); }

void Shelf::OnSelect(int index) { Show(select_); }

void Shelf::Land() { Show(tween_); }

void Shelf::Draw() { Show(kept_); }

int Shelf::Order(int a) { return sorted_->ID + a; }
"""


class HeldRowBoundTest(unittest.TestCase):
    def test_a_row_read_by_a_function_bound_to_a_control_or_a_timer_is_a_later_use(self):
        files = {"ui/Shelf.h": BOUND_H, "ui/Shelf.cpp": BOUND_CPP}
        code, out = run_scan(self, "held-pointers", files, "## Held pointers",
                             ["- all `row` findings: a kept row stays readable."])
        self.assertEqual(code, 1, out)
        cases = [
            ("renderItem_", "a function named for an item renderer"),
            ("renderer_", "a function named ...Renderer"),
            ("browse_", "called from a click handler's lambda"),
            ("wear_", "called from a cell's SetOnClick listener"),
            ("migrate_", "called through this-> from a listener member set to a lambda"),
            ("arrow_", "called from a lambda a timer runs frames later"),
            ("preview_", "bound by &Class::Fn"),
            ("confirm_", "called from a callback member set over several lines"),
            ("select_", "called from a list item's click with an argument"),
            ("tween_", "called from a tween's end"),
        ]
        for member, why in cases:
            with self.subTest(member=member, why=why):
                self.assertRegex(out, r"no verdict: row-use src/ui/Shelf\.h:\d+ " + member + r"\n")
        # Read where the class draws, by another object's function of the same name in a bound
        # lambda, after a comparison with a listener, or in a sort's comparison: a plain `row`.
        for member in ("kept_", "sorted_"):
            with self.subTest(member=member):
                self.assertNotIn(member, out)
        self.assertIn("row: 2 found, 0 guarded, 2 with a verdict, 0 without", out)


HELD_CPP = """namespace detail {
platform::Task<> RunAfterClose(std::function<void()> next) {
  co_await platform::DelayFrames(2);
  next();
}
}  // namespace detail

void Bag::Confirm() {
  auto send = [this, uid] { SendUse(uid); };
  ui::UIHelper::ShowMsgDialog(title, content, send).Forget();
}

void Bag::Ask(std::function<void()> callback) {
  ui::UIHelper::ShowMsgDialog(title, content, std::move(callback)).Forget();
}

void Bag::Shield() {
  Ask([this, sub] { Use(SelectInfo(), sub); });
}

void Bag::Follow(std::function<void()> followUp) {
  auto onFinish = [followUp] { detail::RunAfterClose(followUp).Forget(); };
  notice->Assign(onFinish);
  detail::RunAfterClose(followUp).Forget();
}

void Bag::Pending() {
  Follow([this] { Pending(); });
}

void Bag::Cell() {
  Cell* cell = Pick();
  platform::GTween::DelayedCall(
      1.0, [cell] { cell->Show(); });
}

void Bag::Checked() {
  auto send = [weak = std::weak_ptr<ui::UIDialog>(weak_from_this())] {
    if (auto self = ui::LiveDialog<Bag>(weak)) self->SendUse("a");
  };
  ui::UIHelper::ShowMsgDialog(title, content, send).Forget();
}

void Bag::GuardedAsk(std::function<void()> callback) {
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  ui::UIHelper::ShowMsgDialog(title, content, [self, callback] { if (self.lock()) callback(); }).Forget();
}

void Bag::ThroughTheGuard() {
  GuardedAsk([this] { Use(); });
}

void Bag::Now() {
  auto draw = [this] { Draw(); };
  draw();
}
"""


class HeldCallbackTest(unittest.TestCase):
    def test_a_callback_reaching_a_later_call_over_several_lines_needs_a_verdict(self):
        code, out = run_scan(self, "held-pointers", {"ui/Bag.cpp": HELD_CPP}, "## Held pointers", [])
        self.assertEqual(code, 1, out)
        cases = [
            ("Bag::Confirm", "a lambda stored, then handed to a confirmation box"),
            ("Bag::Shield", "a lambda handed to a function that hands it to a box"),
            ("Bag::Pending", "a lambda handed on through a coroutine that waits frames"),
        ]
        for func, why in cases:
            with self.subTest(func=func, why=why):
                self.assertRegex(out, r"no verdict: held   src/ui/Bag\.cpp:\d+ " + func + r"\n")
        # A delayed call written over two lines is one statement: the `later` scan reads it whole
        # (the liveness check of the next function does not guard it), and it is not found twice.
        self.assertRegex(out, r"no verdict: later  src/ui/Bag\.cpp:\d+ Bag::Cell\n")
        self.assertNotRegex(out, r"held   src/ui/Bag\.cpp:\d+ Bag::Cell\n")
        # A live-screen check where it is made, a forwarder that checks first, and a lambda
        # called at once are no findings to judge.
        for func in ("Bag::Checked", "Bag::ThroughTheGuard", "Bag::Now"):
            with self.subTest(func=func):
                self.assertNotIn(func + "\n", out)
        self.assertIn("held: 3 found, 0 guarded, 0 with a verdict, 3 without", out)
        self.assertIn("later: 1 found, 0 guarded, 0 with a verdict, 1 without", out)
        verdict = ["- `src/ui/Bag.cpp:Bag::" + f + "` (held): judged." for f in ("Confirm", "Shield", "Pending", "Cell")]
        code, out = run_scan(self, "held-pointers", {"ui/Bag.cpp": HELD_CPP}, "## Held pointers", verdict)
        self.assertEqual(code, 0, out)

    def test_single_line_tweens_and_raw_pointers_are_found_and_kept_tweens_are_guarded(self):
        fx_h = ("#pragma once\nclass Fx : public platform::GComponent {\n ~Fx() override { Stop(); }\n};\n"
                "class Game : public ArcadeGameDialog {\n};\n")
        fx_cpp = """void Fx::Fade() {
  fade_ = platform::GTween::DelayedCall(1.0, [this] { Hide(); });
}

void Fx::Move() {
  auto move = platform::GTween::To(from, to, 1.0);
  move->OnComplete([this] { Land(); });
  _tweens.push_back(std::move(move));
}

void Fx::Spin() {
  spin_->OnComplete([this] { Land(); });
}

void Fx::Stop() {
  if (fade_) fade_->Kill();
  for (const auto& t : _tweens) t->Kill();
}

void Fx::Loose() {
  Cell* cell = Pick();
  platform::GTween::DelayedCall(1.0, [cell] { cell->Show(); });
}

void Game::Jump() {
  jump_ = Keep(platform::GTween::To(from, to, 1.0));
  jump_->OnComplete([this] { Land(); });
  Keep(platform::GTween::To(1.0f, 0.0f, 0.5))
      ->OnUpdate([this](platform::Vector2 s) { Scale(s.x); })
      .OnComplete([this] { Land(); });
}

void Game::Drop() {
  auto drop = platform::GTween::To(from, to, 1.0);
  drop->OnComplete([this] { Land(); });
}
"""
        code, out = run_scan(self, "held-pointers", {"ui/Fx.h": fx_h, "ui/Fx.cpp": fx_cpp}, "## Held pointers", [])
        self.assertEqual(code, 1, out)
        cases = [
            ("Fx::Spin", "a member tween its class never kills"),
            ("Fx::Loose", "a raw pointer captured by a one-line delayed call"),
            ("Game::Drop", "a tween the game dialog does not keep"),
        ]
        for func, why in cases:
            with self.subTest(func=func, why=why):
                self.assertRegex(out, r"no verdict: later  src/ui/Fx\.cpp:\d+ " + func + r"\n")
        # Kept in a member or a list the destructor kills, or by the game dialog's Keep: guarded.
        for func in ("Fx::Fade", "Fx::Move", "Game::Jump"):
            with self.subTest(func=func):
                self.assertNotIn(func + "\n", out)
        self.assertIn("later: 7 found, 4 guarded, 0 with a verdict, 3 without", out)

    def test_a_kept_tween_or_timer_stays_kept_however_the_layout_breaks_its_statement(self):
        fx_h = "#pragma once\nclass Fx : public platform::GComponent {\n ~Fx() override { Stop(); }\n};\n"
        fx_cpp = """void Fx::Flash() {
  _tweens.Add(this,
              platform::GTween::DelayedCall(
                  0.5, [this] { Hide(); }));
}

void Fx::Wait() {
  timer_ =
      Timers::CallLater(
          duration_, [this] { Finish(); }, true);
}

void Fx::Loose() {
  platform::GTween::DelayedCall(
      0.5,
      [this] { Hide(); });
}

void Fx::Stop() {
  _tweens.KillAll();
  if (timer_) timer_->Cancel();
}
"""
        code, out = run_scan(self, "held-pointers", {"ui/Fx.h": fx_h, "ui/Fx.cpp": fx_cpp}, "## Held pointers", [])
        self.assertEqual(code, 1, out)
        # The unkept one is found once, at the first line of its statement.
        self.assertIn("no verdict: later  src/ui/Fx.cpp:14 Fx::Loose\n", out)
        for func in ("Fx::Flash", "Fx::Wait"):
            with self.subTest(func=func):
                self.assertNotIn(func + "\n", out)
        self.assertIn("later: 3 found, 2 guarded, 0 with a verdict, 1 without", out)
        self.assertIn("held: 0 found", out)


if __name__ == "__main__":
    unittest.main()
