// The arcade frame played through a small probe game against the local game server: the level
// label and the report of a win after the result delay, nothing sent for a level already
// stored, the back button and the result background leaving with the exit event, a result
// delay dropped by closing or by the next level's assign, the first result kept, and a missing
// level row.
#include "minigame/arcade/ArcadeGameDialog.h"

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"

namespace minigame {
namespace test_arcade_frame {

using namespace arcadetest;

// "btnWin" and "btnLose" decide the game with the delay the test sets; level index 7 has no
// level row.
class ArcadeProbeGame : public ArcadeGameDialog {
 public:
  // Static because the launch path creates the dialog and a test cannot hand it a value. It is
  // read at the tap, not at the opening.
  static inline ResultDelay delay = ResultDelay::None();

  void DescribeFields(ui::BindFieldList& f) override {
    f.Control("_level", _level, "GTextField");
    f.Control("_btnWin", _btnWin, "GButton");
    f.Control("_btnLose", _btnLose, "GButton");
    ArcadeGameDialog::DescribeFields(f);
  }
  // Both buttons are used unchecked, so the widget has to contain them. Each tap stores what
  // Finish answered, which lets a test tell the deciding call from a later one.
  void InitComponent() override {
    ArcadeGameDialog::InitComponent();
    _btnWin->OnClick().Add([this](platform::EventContext&) { decided.push_back(Finish(true, delay)); });
    _btnLose->OnClick().Add([this](platform::EventContext&) { decided.push_back(Finish(false, delay)); });
  }
  void Assign(std::int32_t gameId, std::int32_t level) override {
    AssignLevel(gameId, level, _level);
    // This has to follow AssignLevel, which clears the missing-level flag; the other way round the
    // game would count as startable.
    if (level == 7) LevelRowMissing("ProbeLevel");
  }
  std::string BindClassName() const override { return "ArcadeProbeGame"; }

  platform::GTextField* _level = nullptr;
  platform::GButton* _btnWin = nullptr;
  platform::GButton* _btnLose = nullptr;
  std::vector<bool> decided;
};

// Builds the probe's dialog from a described widget, with two game rows that share the one dialog
// class, and logs in before each test.
class ArcadeGameDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static delay outlives a test, so it is put back here; otherwise one test's delay would
    // hold back the results of the next.
    ArcadeProbeGame::delay = ResultDelay::None();
    platform::ObjectDesc widget = Desc("widget");
    widget.children = {Desc("level", "text"), Desc("btnWin", "button"), Desc("btnLose", "button")};
    AddDialog<ArcadeProbeGame>(bed_, "ArcadeProbeGame", widget);
    // Game 90 reports under award 900 and game 91 under award 500, so a test picks the stored
    // progress it meets by the game it opens.
    bed_.Games("90,900,ArcadeProbeGame,0,\n91,500,ArcadeProbeGame,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<ArcadeProbeGame> Open(std::int32_t id, std::int32_t level) {
    return Start<ArcadeProbeGame>(bed_, "ArcadeProbeGame", id, level);
  }
  std::vector<pbproto::MiniGameRequest> Sent() { return gamekit::SentRequests(bed_); }
  // Waits until the dialog manager no longer finds the dialog by name. IsClosed can be true before
  // that.
  bool Gone() {
    return bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().GetDialog("ArcadeProbeGame"); });
  }
  MiniGameTestBed bed_;
};

// The two waits add up to 1.0 s: at 0.9 s the panel is still hidden and nothing is sent, at 1.1 s
// the panel shows. Level index 0 is level number 1 in the label and in the report.
TEST_F(ArcadeGameDialogTest, LevelZeroShowsOneAndAWinReportsOneAfterTheDelay) {
  ArcadeProbeGame::delay = ResultDelay::AwaitThenTween(0.5, 0.5);
  auto game = Open(90, 0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  EXPECT_EQ(game->curLevel(), 1);
  Tap(game->_btnWin);
  EXPECT_TRUE(game->IsFinished());
  Advance(bed_, 0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  EXPECT_TRUE(bed_.Loop().Server().ReceivedOf("MiniGameRequest").empty());
  Advance(bed_, 0.2);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  // The report is a round trip to the server, so the loop runs until the stored level for award
  // 900 reads 1 before the requests are counted.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, 900) == 1; }));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<int>(sent[0].reqType), 1);
  EXPECT_EQ(sent[0].ID, 900);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(ArcadeGameDialogTest, AWinAtTheStoredLevelAndALossSendNothing) {
  auto game = Open(91, 1);  // award 500 holds level 2 since the login
  ASSERT_TRUE(game);
  Tap(game->_btnWin);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  // Both games use the same dialog name, so the first must be gone before the second opens.
  ASSERT_TRUE(Gone());
  game = Open(90, 3);
  ASSERT_TRUE(game);
  Tap(game->_btnLose);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  // Lets pending traffic run out first; without it an empty list could just mean that a request
  // was still on its way.
  bed_.Loop().Settle();
  EXPECT_TRUE(Sent().empty());
}

// Each way out is tried on a newly opened game. The events pile up over the rounds, so the test
// compares with the count taken just before the click. The event carries the level index 2, not
// the level number 3.
TEST_F(ArcadeGameDialogTest, BackAndTheResultBackgroundBothLeaveWithTheExitEvent) {
  for (const char* path : {"btnBack", "resultPanel.btnBg"}) {
    auto game = Open(90, 2);
    ASSERT_TRUE(game);
    // With no delay the loss shows its panel at once, which the click on the panel's background
    // relies on.
    Tap(game->_btnLose);
    const auto before = bed_.MiniGameEvents().size();
    ASSERT_TRUE(MiniGameTestBed::Click(*game, path)) << path;
    const auto events = bed_.MiniGameEvents();
    ASSERT_EQ(events.size(), before + 1) << path;
    EXPECT_EQ(events.back(), "game_id=90,level=2,state=1") << path;
    EXPECT_TRUE(game->IsClosed()) << path;
    ASSERT_TRUE(Gone()) << path;
  }
}

TEST_F(ArcadeGameDialogTest, ClosingDuringTheResultDelayDropsTheResultAndTheReport) {
  ArcadeProbeGame::delay = ResultDelay::Tween(1.0);
  auto game = Open(90, 4);
  ASSERT_TRUE(game);
  // The panel is kept apart from the game so that it can still be asked after the close.
  const auto panel = KeepPanel(*game);
  Tap(game->_btnWin);
  Advance(bed_, 0.5);
  game->Close();
  // 2.0 s have now passed since the tap, well beyond the 1.0 s delay, so a result that was still
  // going to show would have done so.
  Advance(bed_, 1.5);
  EXPECT_FALSE(panel->Visible());
  bed_.Loop().Settle();
  EXPECT_TRUE(Sent().empty());
}

// The next Assign comes 0.5 s into a wait of 1.0 s. It clears the finished flag, and the earlier
// result must not show over the new level or be reported.
TEST_F(ArcadeGameDialogTest, AResultStillWaitingWhenTheNextLevelIsAssignedIsDropped) {
  ArcadeProbeGame::delay = ResultDelay::AwaitThenTween(0.5, 0.5);
  auto game = Open(90, 4);
  ASSERT_TRUE(game);
  Tap(game->_btnWin);
  Advance(bed_, 0.5);
  game->Assign(90, 5);  // the next level, in the same dialog
  Advance(bed_, 1.5);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_FALSE(game->_resultPanel->visible()) << "no ending of the earlier level over the next";
  bed_.Loop().Settle();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ArcadeGameDialogTest, TheFirstDecisionStays) {
  auto game = Open(90, 5);
  ASSERT_TRUE(game);
  Tap(game->_btnWin);
  Tap(game->_btnLose);
  // The first Finish answers true; the second finds the game finished and answers false, leaving
  // the win and its panel as they were.
  EXPECT_EQ(game->decided, (std::vector<bool>{true, false}));
  EXPECT_TRUE(game->IsWon());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_FALSE(game->_resultPanel->_iconLose->Visible());
}

TEST_F(ArcadeGameDialogTest, AMissingLevelRowLogsOnceStartsNothingAndReportsNothing) {
  // The capture has to exist before the game opens, because the error is logged inside Assign.
  // Level index 7 appears there as level 8.
  core::LogCapture log;
  auto game = Open(90, 7);
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->LevelMissing());
  EXPECT_EQ(log.Count(core::LogLevel::Error, "no ProbeLevel row for level 8"), 1u);
  // Finish refuses while the level row is missing, so even a tap on the win button leaves the game
  // undecided.
  Tap(game->_btnWin);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_FALSE(game->_resultPanel->visible());
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  ASSERT_TRUE(Gone());
  bed_.Loop().Settle();
  EXPECT_TRUE(Sent().empty());
}

}  // namespace test_arcade_frame
}  // namespace minigame
