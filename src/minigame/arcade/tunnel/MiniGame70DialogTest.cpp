// The tunnel runner's screen through the launch path against the local server on the manual
// clock: the platforms growing in with the next one highlighted, a table level won with its
// landings as the score, a fall with the buttons inert, the random row without a row, the back
// button mid-run, and a layout without its playfield.
#include "minigame/arcade/tunnel/MiniGame70Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame70LevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg70 {
namespace test_mg70 {

using namespace arcadetest;

// The runner starts at y 900, the height the tests compare against: less means lifted, more means
// falling.
platform::ObjectDesc Widget(bool withArea) {
  platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
  widget.children = {Desc("level", "text"), Desc("score", "text"), Desc("btnLeft", "button", 100, 1700, 200, 100),
                     Desc("btnRight", "button", 780, 1700, 200, 100), Desc("player", "component", 500, 900, 80, 120)};
  if (withArea) widget.children.insert(widget.children.begin(), Desc("gameArea", "component", 0, 0, 1080, 1600));
  return widget;
}

// The same dialog class is registered under two names, with and without the playfield. Games 70
// and 71 map to the ids 570 and 571, and a reported win carries that second id.
class MiniGame70DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddDialog<MiniGame70Dialog>(bed_, "MiniGame70Dialog", Widget(true));
    AddDialog<MiniGame70Dialog>(bed_, "MiniGame70Bare", Widget(false));
    bed_.Games("70,570,MiniGame70Dialog,0,\n71,571,MiniGame70Bare,0,\n");
    // A fixed seed makes the random row the same on each run.
    MiniGameRandom::Seed(70);
    bed_.LogIn();
  }
  void TearDown() override {
    for (const char* name : {"MiniGame70Dialog", "MiniGame70Bare"})
      if (auto game = ui::UIDialogManager::Instance().GetDialog(name)) game->Close();
    bed_.Loop().StepFrames(2);
    // The table is a singleton and WaitReady keeps a loaded one, so without this the rows of one
    // test would reach the next.
    config::MiniGame70LevelTable::Instance().Unload();
  }
  // ID, Count, Rotation, Length
  static void Levels(const std::string& rows) {
    // Call before Open, or WaitReady loads the table itself. Lists are quoted because their items
    // are separated by commas.
    player::LoadCsvText(config::MiniGame70LevelTable::Instance(),
                        "ID,Count,Rotation,Length\nint32,int32,list<int32>,list<float>\nid,count,rotation,length\n,,,\n" + rows);
  }
  std::shared_ptr<MiniGame70Dialog> Open(std::int32_t level = 0) {
    return Start<MiniGame70Dialog>(bed_, "MiniGame70Dialog", 70, level);
  }
  void For(double seconds) { gamekit::StepFor(bed_, seconds, 0.05); }
  MiniGameTestBed bed_;
};

// Rotation 0 throughout leaves the path aligned, so the run is won without a tap. Count 3 gives
// four platforms, the one the runner starts on plus three to land on, hence a score of 3.
TEST_F(MiniGame70DialogTest, PlatformsGrowInAndAWonLevelScoresItsCount) {
  Levels("1,3,\"0,0,0\",\"3,3,3\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "关卡 1");
  EXPECT_EQ(game->_score->Text(), "分数: 0");
  auto nodes = game->PlatformManager().GetActivePlatforms();
  ASSERT_EQ(nodes.size(), 4u);  // every platform of the level
  EXPECT_EQ(nodes[1]->color.b, MiniGame70GameConfig::NextPlatformColor.b);
  EXPECT_EQ(nodes[2]->color.b, MiniGame70GameConfig::PlatformColor.b);
  // Checked twice on purpose: after 0.25 s the last platform is still partly grown, and after 0.55
  // s it has its full size, with the row's length 3 as z.
  For(0.25);
  EXPECT_GT(nodes[3]->localScale.x, 0);
  EXPECT_LT(nodes[3]->localScale.x, MiniGame70GameConfig::PlatformWidth);
  EXPECT_EQ(game->Renderer().PlatformGraphics().size(), 4u);
  For(0.3);
  EXPECT_EQ(nodes[3]->localScale, platform::Vector3(7, 1, 3));
  For(0.6);  // in the air: the runner's component is lifted
  EXPECT_LT(game->_player->Y(), 900);
  For(8);
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  EXPECT_EQ(game->Score(), 3);
  EXPECT_EQ(game->_score->Text(), "分数: 3");
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_TRUE(game->PlatformManager().GetActivePlatforms().empty());
  EXPECT_TRUE(game->Renderer().PlatformGraphics().empty());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 570);
}

// The row starts platform 1 at direction 1, which one left tap brings to 0, so the runner lands.
// Platform 2 starts at 5, and one tap right and two left come to one step left, direction 4.
TEST_F(MiniGame70DialogTest, TheButtonsTurnTheNextPlatformUntilTheRunnerFalls) {
  Levels("1,3,\"1,5,0\",\"3,3,3\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  auto& platforms = game->Logic().GetPlatforms();
  Tap(game->_btnLeft);
  EXPECT_EQ(platforms[1]->direction, 0);
  For(2);  // landed on platform 1
  EXPECT_EQ(game->Score(), 1);
  EXPECT_EQ(game->PlatformManager().currentActiveIndex, 2);
  Tap(game->_btnRight);
  Tap(game->_btnLeft);
  Tap(game->_btnLeft);
  EXPECT_EQ(platforms[2]->direction, 4);  // off the floor: the runner falls
  // Waits at most 60 steps of 0.05 s, 3 s in all, so the test need not know the exact moment of
  // the fall, and the assertion after it stops a run in which none came.
  for (int i = 0; i < 60 && !game->Logic().IsFalling(); ++i) For(0.05);
  ASSERT_TRUE(game->Logic().IsFalling());
  Tap(game->_btnRight);
  Tap(game->_btnRight);
  EXPECT_EQ(platforms[2]->direction, 4);  // taken no more while falling
  const float before = game->_player->Y();
  For(0.3);
  EXPECT_GT(game->_player->Y(), before);
  For(0.5);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_FALSE(game->_btnLeft->Touchable());
  // Fires the click directly although the button is no longer touchable, so the handler's own
  // check for an active game has to turn it away.
  game->_btnLeft->FireClick();  // after the end
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame70DialogTest, WithoutARowTheRandomRowPlaysAndBackLeavesWithoutAResult) {
  // Level 0 looks for row 1 and the table holds only row 2, so the rules fall back to the random
  // row.
  Levels("2,1,0,3\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_FALSE(game->Logic().IsFixedLevel());
  EXPECT_EQ(game->Logic().GetPlatforms().size(), 5u);
  For(1.5);
  EXPECT_TRUE(game->IsGameActive());
  Tap(game->_btnBack);
  For(0.1);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_FALSE(game->IsFinished());
  EXPECT_FALSE(game->IsGameActive());
  // The test's shared pointer keeps the closed dialog alive, and OnHide empties the rules and
  // views without freeing them, so they can still be read here.
  EXPECT_TRUE(game->Logic().GetPlatforms().empty());
  EXPECT_TRUE(game->PlatformManager().GetActivePlatforms().empty());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

// The rules are set up before the playfield check, so platform 1 exists and can show that the tap
// left its direction at 0. Back still has to close a dialog whose round did not begin.
TEST_F(MiniGame70DialogTest, WithoutItsPlayfieldTheGameNeverStarts) {
  Levels("1,1,0,3\n");
  core::LogCapture log;
  auto game = Start<MiniGame70Dialog>(bed_, "MiniGame70Bare", 71, 0);
  ASSERT_TRUE(game);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "_gameArea 为空！"), 1u);
  For(3);
  EXPECT_FALSE(game->IsGameActive());
  EXPECT_FALSE(game->IsFinished());
  Tap(game->_btnLeft);  // before any start
  EXPECT_EQ(game->Logic().GetPlatforms()[1]->direction, 0);
  Tap(game->_btnBack);
  For(0.1);
  EXPECT_TRUE(game->IsClosed());
}

}  // namespace test_mg70
}  // namespace minigame::mg70
