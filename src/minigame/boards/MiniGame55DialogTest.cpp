// Triple tile tray tapped through the toolkit stand-in against the local game server: the run
// rule, taps refused during a flight or on a full tray, the progress, the win 0.6 s after the
// last removal and a game closed before it.
#include "minigame/boards/MiniGame55Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/BoardTestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {
namespace test_mg55 {

using namespace boardtest;

TEST(TrayRulesTest, OnlyThreeOfAKindSideBySideAtTheirSlotsFormARun) {
  struct Case {
    std::vector<TrayRules::Slot> tray;
    int index;
  };
  const Case cases[] = {
      {{{0, true}, {0, true}}, -1},
      {{{0, true}, {0, true}, {0, true}}, 0},
      {{{1, true}, {2, true}, {2, true}, {2, true}}, 1},
      {{{0, true}, {1, true}, {0, true}, {1, true}, {0, true}}, -1},  // A B A B A
      {{{1, true}, {1, true}, {1, false}}, -1},                       // the third still flying
      {{{1, true}, {1, false}, {1, true}, {1, true}}, 1},             // a run restarts at a moving tile
      {{{2, true}, {2, true}, {1, true}, {1, true}, {1, true}, {2, true}}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(TrayRules::HideIndex(c.tray), c.index);
}

class MiniGame55DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame55Grid::RegisterItem();
    platform::ObjectDesc tile;
    tile.width = 100;
    tile.height = 100;
    tile.controllers = {{"state", {"a", "b", "c"}}};
    platform::UIPackage::AddPackage("MiniGame55")->AddComponentDesc("Unit_grid", tile);
    platform::ObjectDesc widget = Desc("widget");
    platform::ObjectDesc probar = Desc("probar");
    probar.children = {Desc("bar", "progress"), Desc("text", "text")};
    widget.children = {Desc("levelLabel", "text"), probar};
    for (int i = 0; i < 9; ++i)
      widget.children.push_back(Item("grid_" + std::to_string(i), MiniGame55Grid::kUrl, 0, 0, 100, 100));
    AddDialog<MiniGame55Dialog>(bed_, "MiniGame55Dialog", widget);
    bed_.Games("55,555,MiniGame55Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame55Dialog> StartWith(const std::vector<int>& kinds) {
    auto game = Start<MiniGame55Dialog>(bed_, "MiniGame55Dialog", 55, 1);
    if (!game) return game;
    for (std::size_t i = 0; i < kinds.size(); ++i) game->grids[i]->state->SetSelectedIndex(kinds[i]);
    return game;
  }
  std::string Progress(MiniGame55Dialog& game) const {
    return dynamic_cast<platform::GTextField*>(game._probar->GetChildAt(1))->Text();
  }
  // Taps tile i and waits for its flight to end.
  void Send(MiniGame55Dialog& game, int i) {
    Tap(game.grids[static_cast<std::size_t>(i)]);
    Advance(bed_, 0.35);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame55DialogTest, RunsVanishWithProgressAndTheWinFollowsTheLastRemoval) {
  auto game = StartWith({0, 0, 0, 1, 1, 1, 2, 2, 2});
  ASSERT_TRUE(game);
  EXPECT_FLOAT_EQ(game->grids[4]->X(), 100 + 2 + 172);
  EXPECT_FLOAT_EQ(game->grids[4]->Y(), 100 + 5 + 513);
  EXPECT_EQ(Progress(*game), "0/3");
  Tap(game->grids[0]);
  Tap(game->grids[1]);  // tile 0 still flying: ignored
  EXPECT_EQ(game->_bottomGrids.size(), 1u);
  Advance(bed_, 0.35);
  EXPECT_FLOAT_EQ(game->grids[0]->X(), 60);
  EXPECT_FLOAT_EQ(game->grids[0]->Y(), 1436);
  Send(*game, 1);
  Send(*game, 2);
  EXPECT_FLOAT_EQ(game->grids[2]->X(), 2 * 127 + 60);
  for (int group = 0; group < 3; ++group) {
    if (group > 0)
      for (int i = 3 * group; i < 3 * group + 3; ++i) Send(*game, i);
    Advance(bed_, 0.3);  // 0.65 s after the last tap: the run vanishes
    EXPECT_EQ(Progress(*game), std::to_string(group + 1) + "/3");
    Advance(bed_, 0.35);
    EXPECT_TRUE(game->_bottomGrids.empty());
    EXPECT_FLOAT_EQ(game->grids[3 * group]->Alpha(), 0);
  }
  Advance(bed_, 0.1);
  EXPECT_FALSE(game->_resultPanel->visible());
  Advance(bed_, 0.2);  // 0.6 s after the third removal began
  EXPECT_TRUE(game->_isEnd);
  EXPECT_TRUE(game->_resultPanel->visible());
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 555);
  EXPECT_EQ(sent[0].Level, 2);
}

// A tapped tile flies down with sine-out easing: halfway through its 0.3 s it has covered more
// than 0.6 of the way (a linear flight would have covered half).
TEST_F(MiniGame55DialogTest, ATappedTileFliesDownEasingOut) {
  auto game = StartWith({0, 1, 2, 0, 1, 2, 0, 1, 2});
  ASSERT_TRUE(game);
  const float fromY = game->grids[0]->Y();
  Tap(game->grids[0]);
  Advance(bed_, 0.15);
  EXPECT_GT(game->grids[0]->Y(), fromY + 0.6f * (1436 - fromY));
  EXPECT_LT(game->grids[0]->Y(), 1436);
  Advance(bed_, 0.2);
  EXPECT_FLOAT_EQ(game->grids[0]->Y(), 1436);
}

TEST_F(MiniGame55DialogTest, AlternatingKindsNeverVanishAndASeventhTileIsRefused) {
  auto game = StartWith({0, 1, 0, 1, 0, 1, 2, 2, 2});
  ASSERT_TRUE(game);
  for (int i = 0; i < 6; ++i) Send(*game, i);
  EXPECT_EQ(game->_bottomGrids.size(), 6u);
  Advance(bed_, 2.0);
  Send(*game, 6);
  EXPECT_EQ(game->_bottomGrids.size(), 6u);
  EXPECT_TRUE(game->grids[6]->Touchable());
  EXPECT_EQ(game->_clickGridCount, 3);
  EXPECT_EQ(Progress(*game), "0/3");
  EXPECT_FALSE(game->_resultPanel->visible());
}

TEST_F(MiniGame55DialogTest, ARunFormedByTheCloseUpVanishesOneCheckLater) {
  // Tray A B B B A A: the Bs vanish, the As close up into a run and vanish next.
  auto game = StartWith({0, 1, 1, 1, 0, 0, 2, 2, 2});
  ASSERT_TRUE(game);
  for (int i = 0; i < 6; ++i) Send(*game, i);
  Advance(bed_, 0.3);
  EXPECT_EQ(Progress(*game), "1/3");
  Advance(bed_, 0.6);  // the close-up starts
  EXPECT_EQ(game->_bottomGrids.size(), 3u);
  Advance(bed_, 0.6);
  EXPECT_EQ(Progress(*game), "2/3");
  Send(*game, 6);  // taps are taken again
  EXPECT_FALSE(game->grids[6]->Touchable());
}

TEST_F(MiniGame55DialogTest, ClosedBeforeTheWinShowsReportsAndMovesNothing) {
  auto game = StartWith({0, 0, 0, 1, 1, 1, 2, 2, 2});
  ASSERT_TRUE(game);
  for (int i = 0; i < 9; ++i) {
    Send(*game, i);
    if (i % 3 == 2 && i < 8) Advance(bed_, 0.65);
  }
  Advance(bed_, 0.3);  // the last run is fading
  EXPECT_GT(game->RunningTweens(), 0);
  const auto panel = KeepPanel(*game);
  game->Close();
  EXPECT_EQ(game->RunningTweens(), 0);
  Advance(bed_, 1.5);
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace test_mg55
}  // namespace minigame
