// Mini-game 53 played headless on the framework's clock against the local game server: on the
// package description in testdata (eight planks) and on layouts built here (some planks missing,
// none at all), one plank shown per tap, the car's drive and the win a second after the last plank.
#include "minigame/arcade/bridgetap/MiniGame53Dialog.h"

#include <gtest/gtest.h>

#include "minigame/arcade/bridgetap/MiniGame53Helper.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame::mg53 {
namespace test_mg53_dialog {

using namespace minigame::arcadetest;

constexpr std::int32_t kGameId = 53;

// The helper's state is static and carries over from one test to the next. Each test relies on the
// Assign behind Open to reset the flags and the plank list.
class MiniGame53DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 553 of this row is what the tests expect as MiniGameAward and as the ID of the request
    // sent.
    bed_.Games("53,553,MiniGame53Dialog,0,\n");
    bed_.LogIn();
  }
  // The eight-plank package of testdata.
  void UsePackage() { AddPackageDialog<MiniGame53Dialog>(bed_, "MiniGame53", "MiniGame53Dialog"); }
  // A playfield with only the planks numbered in `planks`.
  void UseLayout(const std::vector<int>& planks) {
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("levelLabel", "text"), Desc("click", "loader", 0, 0, 1080, 1920),
                       Desc("car", "image", 100, 940, 120, 60)};
    // Planks are 80 wide and 80 apart, so neighbouring numbers touch: plank 1 starts at 280, plank
    // 2 at 360.
    for (int i : planks) widget.children.push_back(Desc("bridge" + std::to_string(i), "image", 200.0f + 80.0f * i, 1000, 80, 40));
    AddDialog<MiniGame53Dialog>(bed_, "MiniGame53Dialog", widget);
  }
  // The level counts from 0 here: Open(2) gives CurLevel 3 and a request with Level 3.
  std::shared_ptr<MiniGame53Dialog> Open(std::int32_t level) {
    return Start<MiniGame53Dialog>(bed_, "MiniGame53Dialog", kGameId, level);
  }
  platform::GObject* Plank(MiniGame53Dialog& game, int i) { return game._widget->GetChild("bridge" + std::to_string(i)); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame53DialogTest, EachTapShowsTheNextPlankAndTheEighthSendsTheCarAcrossAndWins) {
  UsePackage();
  auto game = Open(2);
  ASSERT_TRUE(game);
  EXPECT_EQ(MiniGame53Helper::CurLevel, 3);
  EXPECT_EQ(MiniGame53Helper::MiniGameAward, 553);
  EXPECT_EQ(MiniGame53Helper::Car, game->_car);
  EXPECT_TRUE(MiniGame53Helper::IsGameStart);
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(Plank(*game, i)->Visible()) << i;
  for (int tap = 1; tap <= 7; ++tap) {
    Tap(game->_click);
    // Lets frames run after the tap, so that the per-frame check has seen the shorter list. After
    // seven taps one plank is still in it, hence no result yet.
    Advance(bed_, 0.05);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(Plank(*game, i)->Visible(), i <= tap) << tap << " " << i;
    EXPECT_FALSE(game->IsFinished());
  }
  Tap(game->_click);
  // The eighth tap only empties the list; the win is decided by the next frame's check.
  Advance(bed_, 0.05);
  EXPECT_TRUE(game->IsWon());
  EXPECT_TRUE(MiniGame53Helper::IsGameOver);
  Tap(game->_click);  // further taps change nothing
  EXPECT_TRUE(MiniGame53Helper::Bridges.empty());
  // The car drives 886 to the right in 2 s at an even speed; the panel comes 1 s after the win.
  Advance(bed_, 0.9);
  // The speed is 443 a second, so after 0.9 s the car is expected near 100 + 398.7 = 498.7.
  EXPECT_NEAR(game->_car->X(), 100 + 886 * 0.9 / 2, 0.5);
  EXPECT_FLOAT_EQ(game->_car->Y(), 940);
  EXPECT_FALSE(game->_resultPanel->visible());
  // 0.9 + 0.15 = 1.05 s, just past the result delay of 1 s.
  Advance(bed_, 0.15);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  // 2.15 s in all, past the end of the 2 s drive, so the car rests at 100 + 886 = 986.
  Advance(bed_, 1.1);
  EXPECT_FLOAT_EQ(game->_car->X(), 986);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 553);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST_F(MiniGame53DialogTest, MissingPlankNumbersAreSkipped) {
  UseLayout({1, 2, 4, 5});
  auto game = Open(0);
  ASSERT_TRUE(game);
  ASSERT_EQ(MiniGame53Helper::Bridges.size(), 4u);
  // With number 3 absent, plank 4 moves up to index 2 and is shown by the third tap.
  EXPECT_EQ(MiniGame53Helper::Bridges[2], Plank(*game, 4));
  for (int tap = 1; tap <= 3; ++tap) {
    Tap(game->_click);
    Advance(bed_, 0.05);
  }
  EXPECT_TRUE(Plank(*game, 4)->Visible());
  EXPECT_FALSE(Plank(*game, 5)->Visible());
  EXPECT_FALSE(game->IsFinished());
  Tap(game->_click);
  Advance(bed_, 0.05);
  EXPECT_TRUE(game->IsWon());
}

TEST_F(MiniGame53DialogTest, APlayfieldWithoutPlanksWinsInTheFirstFrame) {
  UseLayout({});
  auto game = Open(0);
  ASSERT_TRUE(game);
  // The list is empty from the start, so the first check already counts the bridge as complete.
  Advance(bed_, 0.05);
  EXPECT_TRUE(game->IsWon());
  Advance(bed_, 1.05);
  EXPECT_EQ(gamekit::SentRequests(bed_).size(), 1u);
}

TEST_F(MiniGame53DialogTest, ClosingLetsTheRunStateGoOfTheScreenAndStopsItsChecks) {
  UsePackage();
  auto game = Open(0);
  ASSERT_TRUE(game);
  // One tap leaves seven planks in the list, so finding it empty below is the work of the close
  // and not of play.
  Tap(game->_click);
  auto panel = gamekit::KeepPanel(*game);
  Tap(game->_btnBack);
  Advance(bed_, 0.1);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_TRUE(MiniGame53Helper::Bridges.empty());
  EXPECT_EQ(MiniGame53Helper::Car, nullptr);
  EXPECT_FALSE(MiniGame53Helper::IsGameStart);
  // An empty list would count as a win if the checks went on after the close.
  EXPECT_FALSE(game->IsFinished());
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame53DialogTest, AGameLeftDuringItsResultDelayShowsAndReportsNothing) {
  UseLayout({});
  auto game = Open(0);
  ASSERT_TRUE(game);
  Advance(bed_, 0.05);
  // The win is decided, but its 1 s result delay has barely begun when the player leaves.
  ASSERT_TRUE(game->IsFinished());
  auto panel = gamekit::KeepPanel(*game);
  Tap(game->_btnBack);
  // Longer than the delay, so a result that was still pending would have shown up by now.
  Advance(bed_, 1.5);
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
  // The drive was started by the win; the helper's Clear is what resets this pointer.
  EXPECT_EQ(MiniGame53Helper::CarDrive, nullptr);
}

}  // namespace test_mg53_dialog
}  // namespace minigame::mg53
