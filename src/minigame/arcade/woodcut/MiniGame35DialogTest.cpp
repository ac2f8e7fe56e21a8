// Mini-game 35 played headless on the framework's clock against the local game server, on the
// package description in testdata: the picture sets by level, the knife following a swipe, the
// wood's rectangle tested with the knife's position point only, and the win a second later.
#include "minigame/arcade/woodcut/MiniGame35Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace minigame::mg35 {
namespace test_mg35_dialog {

using namespace minigame::arcadetest;

constexpr std::int32_t kGameId = 35;

// The wood spans x 400..700 and y 600..700; the knife (100 x 300) starts at (500, 1500).
class MiniGame35DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackageDialog<MiniGame35Dialog>(bed_, "MiniGame35", "MiniGame35Dialog");
    bed_.Games("35,535,MiniGame35Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame35Dialog> Open(std::int32_t level) {
    return Start<MiniGame35Dialog>(bed_, "MiniGame35Dialog", kGameId, level);
  }
  // A swipe that began on the knife, through the given touch points.
  static void SwipeThrough(MiniGame35Dialog& game, std::initializer_list<std::pair<float, float>> points) {
    platform::finger::Down(game.Gesture()->Host(), 500, 1500);
    for (const auto& [x, y] : points) platform::finger::MoveTo(game.Gesture()->Host(), x, y);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame35DialogTest, EachLevelShowsItsPictureSetInTurn) {
  struct Case {
    std::int32_t level;
    const char* picture;
  } cases[] = {{0, "ui://MiniGame35/p1"},
               {1, "ui://MiniGame35/p2"},
               {2, "ui://MiniGame35/p3"},
               {3, "ui://MiniGame35/p1"},
               {7, "ui://MiniGame35/p2"}};
  for (const Case& c : cases) {
    auto game = Open(c.level);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->_icon->Url(), c.picture) << c.level;
    EXPECT_TRUE(platform::UIPackage::GetItemByURL(game->_icon->Url())) << c.level;
    game->Close();
    Advance(bed_, 0.1);
  }
}

TEST_F(MiniGame35DialogTest, OnlyTheKnifesPositionPointOnTheWoodCounts) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  struct Case {
    float x, y;
    bool on;
  } cases[] = {{400, 600, true},  {700, 700, true},  {550, 650, true}, {399, 650, false},
               {701, 650, false}, {550, 599, false}, {550, 701, false}};
  for (const Case& c : cases) EXPECT_EQ(game->IsReachWood(c.x, c.y), c.on) << c.x << "," << c.y;
  // The knife's body lies over the wood while its position point is left of it and above.
  game->_knife->SetXY(350, 450);
  Advance(bed_, 0.5);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_TRUE(game->_wood->Visible());
}

TEST_F(MiniGame35DialogTest, ASwipeOntoTheWoodCutsItAndWinsASecondLater) {
  auto game = Open(3);
  ASSERT_TRUE(game);
  SwipeThrough(*game, {{520, 1200}});
  EXPECT_FLOAT_EQ(game->_knife->X(), 520);
  EXPECT_FLOAT_EQ(game->_knife->Y(), 1200);
  Advance(bed_, 0.05);
  EXPECT_FALSE(game->IsFinished());
  SwipeThrough(*game, {{540, 900}, {560, 690}});
  Advance(bed_, 0.05);
  EXPECT_TRUE(game->_isGameOver);
  EXPECT_FALSE(game->_wood->Visible());
  EXPECT_EQ(game->_icon->Url(), "ui://MiniGame35/r1");  // level 4: the first set, cut
  Advance(bed_, 0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  Advance(bed_, 0.15);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 535);
  EXPECT_EQ(sent[0].Level, 4);
}

TEST_F(MiniGame35DialogTest, AKnifeStartingOnTheWoodWinsInTheFirstFrame) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  game->_knife->SetXY(450, 650);
  Advance(bed_, 0.05);
  EXPECT_TRUE(game->IsWon());
  EXPECT_EQ(game->_icon->Url(), "ui://MiniGame35/r2");
}

TEST_F(MiniGame35DialogTest, AGameLeftDuringItsResultDelayShowsAndReportsNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_knife->SetXY(450, 650);
  Advance(bed_, 0.05);
  ASSERT_TRUE(game->IsFinished());
  auto panel = gamekit::KeepPanel(*game);
  Tap(game->_btnBack);
  Advance(bed_, 1.5);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace test_mg35_dialog
}  // namespace minigame::mg35
