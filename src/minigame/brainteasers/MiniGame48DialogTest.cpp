// Rope cutting played by taps through the toolkit stand-in against the local game server: the
// outcome of each set of cuts, one outcome test 1.5 s after the latest of two quick cuts, a cut
// rope tapped again, and a game closed while its test waits.
#include <gtest/gtest.h>

#include "minigame/brainteasers/MiniGame48Dialog.h"
#include "minigame/brainteasers/testing/TeaserKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame::test_mg48 {

using namespace teaser_kit;

class MiniGame48DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame48Dialog::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame48");
    platform::ObjectDesc role;
    role.controllers = {{"role", {"good", "bad", "other"}}};
    role.transitions = {{"drop", 0.5}, {"drop2", 0.5}};
    pkg->AddComponentDesc("Role", role);
    platform::ObjectDesc rope;
    rope.transitions = {{"break", 0.3}};
    pkg->AddComponentDesc("Rope", rope);
    platform::ObjectDesc widget = Child("widget", "component");
    widget.children = {Child("levelLabel", "text")};
    for (int q = 1; q <= 3; ++q) {
      widget.children.push_back(Typed("role" + std::to_string(q), MiniGame48Role::kUrl));
      widget.children.push_back(Typed("rope" + std::to_string(q), MiniGame48Rope::kUrl));
    }
    AddDialog<MiniGame48Dialog>(bed_, "MiniGame48Dialog", "Game48", GameRoot(widget));
    bed_.Games("48,548,MiniGame48Dialog,0,\n");
    bed_.LogIn();
  }
  // Opens the level with the figures' kinds set as the layout gives them.
  std::shared_ptr<MiniGame48Dialog> Open(int level, std::vector<int> kinds) {
    auto game = Start<MiniGame48Dialog>(bed_, "MiniGame48Dialog", 48, level);
    if (!game || !game->widget) return nullptr;
    for (int q = 1; q <= 3; ++q) RoleOf(*game, q)->_role->SetSelectedIndex(kinds[q - 1]);
    game->Assign(48, level);
    return game;
  }
  static MiniGame48Role* RoleOf(MiniGame48Dialog& g, int q) {
    return dynamic_cast<MiniGame48Role*>(g.widget->GetChild("role" + std::to_string(q)));
  }
  static MiniGame48Rope* RopeOf(MiniGame48Dialog& g, int q) {
    return dynamic_cast<MiniGame48Rope*>(g.widget->GetChild("rope" + std::to_string(q)));
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame48DialogTest, TheOutcomeFollowsTheFiguresStillHanging) {
  enum Outcome { kPlaying, kWon, kLost };
  struct Case {
    std::vector<int> kinds;
    std::vector<int> cuts;
    Outcome outcome;
  };
  const std::vector<Case> cases = {
      {{0, 1, 1}, {1}, kWon},      // every kind-0 figure fell, kind 1 hangs
      {{0, 1, 1}, {2, 3}, kLost},  // the last kind-1 figure fell, a kind-0 one still hangs
      {{0, 0, 2}, {3}, kLost},     // no kind-1 figure at all; the other page drops nothing
      {{0, 0, 1}, {1}, kPlaying},  // a kind-0 figure still hangs
      {{1, 0, 0}, {2, 3}, kWon},
  };
  int reports = 0;
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    auto game = Open(static_cast<int>(n) + 1, c.kinds);
    ASSERT_TRUE(game) << n;
    for (int q : c.cuts) {
      Tap(RopeOf(*game, q));
      EXPECT_TRUE(RopeOf(*game, q)->IsCut());
      EXPECT_EQ(RopeOf(*game, q)->_break->Playing(), true) << n;
    }
    RunFor(bed_, 1.6);
    EXPECT_EQ(game->_resultPanel->visible(), c.outcome != kPlaying) << n;
    EXPECT_EQ(MiniGame48Helper::IsGameOver, c.outcome != kPlaying) << n;
    if (c.outcome != kPlaying) {
      EXPECT_EQ(game->_resultPanel->_iconWin->Visible(), c.outcome == kWon) << n;
    }
    if (c.outcome == kWon) ++reports;
    const auto sent = Sent(bed_);
    ASSERT_EQ(static_cast<int>(sent.size()), reports) << n;
    if (c.outcome == kWon) {
      EXPECT_EQ(sent.back().Level, static_cast<int>(n) + 2);
    }
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(MiniGame48DialogTest, QuickCutsGiveOneTestAfterTheLatestAndACutRopeStaysCut) {
  auto game = Open(0, {0, 0, 1});
  ASSERT_TRUE(game);
  Tap(RopeOf(*game, 1));
  EXPECT_TRUE(RoleOf(*game, 1)->_drop->Playing());
  EXPECT_FALSE(RoleOf(*game, 1)->_drop2->Playing());
  RunFor(bed_, 1.0);
  Tap(RopeOf(*game, 2));
  RunFor(bed_, 1.0);
  Tap(RopeOf(*game, 1));  // a second tap on a cut rope: no new wait
  RunFor(bed_, 0.4);
  EXPECT_FALSE(game->_resultPanel->visible());  // 1.4 s after the second cut
  RunFor(bed_, 0.2);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  RunFor(bed_, 2.0);
  ASSERT_EQ(Sent(bed_).size(), 1u);
}

TEST_F(MiniGame48DialogTest, AGameClosedWhileItsTestWaitsEndsSilently) {
  auto game = Open(0, {0, 1, 1});
  ASSERT_TRUE(game);
  Tap(RopeOf(*game, 1));
  RunFor(bed_, 0.5);
  const PanelWatch watch(*game);
  game->Close();
  EXPECT_EQ(MiniGame48Helper::_tween, nullptr);
  RunFor(bed_, 2.0);
  EXPECT_FALSE(watch.Shown());
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace minigame::test_mg48
