// The test game driven as a player would, through the toolkit stand-in and the local game
// server: launch, two taps win with one report and the pushed progress, the back button's exit
// event, the result panel shown once, a mixed row of three chained at one level index, an
// ending cut short by closing, and a UIName that the registry does not know.
#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "minigame/testing/GameDialogKit.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace minigame {
namespace {

using pbproto::MiniGameReqType;

class MiniGameTemplateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Games(
        "13,500,GameA,0,\n21,800,GameA,0,\n22,801,GameB,0,\n23,802,GameC,0,\n30,900,Mixed,1,\"21,22,23\"\n"
        "40,950,NoSuchDialog,0,\n");
    for (const char* name : {"GameA", "GameB", "GameC"}) bed_.AddGame(name);
    bed_.LogIn();
  }
  std::vector<pbproto::MiniGameRequest> Sent() { return bed_.Sent<pbproto::MiniGameRequest>("MiniGameRequest"); }
  std::shared_ptr<TwoTapsGame> Open(std::string_view name) {
    std::shared_ptr<TwoTapsGame> game;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return (game = bed_.Game(name)) && game->miniGameId != 0; })) << name;
    return game;
  }
  void Tap(TwoTapsGame& game, int times = 2) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(MiniGameTestBed::Click(game, "btnTap"));
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGameTemplateDialogTest, TwoTapsWinReportOnceAndBackSendsExit) {
  MiniGameHelper::InMiniGame(13, 4);
  auto game = Open("GameA");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->miniGameLevel, 4);
  EXPECT_EQ(game->miniGameAward(), 500);
  EXPECT_EQ(game->_level->Text(), "Level 5");
  EXPECT_FALSE(game->_resultPanel->visible());
  Tap(*game, 1);
  EXPECT_FALSE(game->_resultPanel->visible());
  Tap(*game, 1);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_FALSE(game->_resultPanel->_iconLose->Visible());
  auto& data = bed_.Agent().Get<MiniGameData>();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return MiniGameHelper::GetInt(MiniGameReqType::MiniGameReqPass, 500) == 5; }));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 500);
  EXPECT_EQ(sent[0].Level, 5);
  EXPECT_TRUE(data.Find(500));

  // The panel's background leaves like the back button: the exit event with the index.
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "resultPanel.btnBg"));
  EXPECT_EQ(bed_.MiniGameEvents(), (std::vector<std::string>{"game_id=13,level=4,state=1"}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Game("GameA"); }));
}

TEST_F(MiniGameTemplateDialogTest, ResultShownOnceKeepsTheFirstIcon) {
  MiniGameHelper::InMiniGame(13, 0);
  auto game = Open("GameA");
  ASSERT_TRUE(game);
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnLose"));
  Tap(*game);  // a win after the loss shows nothing new and reports nothing
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_FALSE(game->_resultPanel->_iconWin->Visible());
  EXPECT_EQ(game->_resultPanel->_iconLose->GetTransition("in")->PlayCount(), 1);
  bed_.Loop().Settle();
  // Level 1 is below the stored 2 of award 500: no report.
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  EXPECT_EQ(bed_.MiniGameEvents(), (std::vector<std::string>{"game_id=13,level=0,state=1"}));
}

TEST_F(MiniGameTemplateDialogTest, MixedRowOfThreeChainsAtOneIndexAndReportsUnderItsAward) {
  // The level choice's launch of a mixed row at index 2: MixedGameId set, the first game open.
  MiniGameHelper::MixedGameId = 30;
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("GameA")).Forget();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Game("GameA") != nullptr; }));
  bed_.Game("GameA")->Assign(21, 2);

  EXPECT_FALSE(MiniGameHelper::IsMixedLastGame(21));
  EXPECT_FALSE(MiniGameHelper::IsMixedLastGame(99));
  EXPECT_TRUE(MiniGameHelper::IsMixedLastGame(23));

  Tap(*bed_.Game("GameA"));
  EXPECT_FALSE(bed_.Game("GameA")->_resultPanel->visible());
  bed_.Loop().Player().Step(1.4);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(bed_.Game("GameB"));  // the change effect still plays
  auto second = Open("GameB");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->miniGameId, 22);
  EXPECT_EQ(second->miniGameLevel, 2);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Game("GameA"); }));

  Tap(*second);
  EXPECT_FALSE(second->_resultPanel->visible());
  auto third = Open("GameC");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->miniGameLevel, 2);
  Tap(*third);
  EXPECT_TRUE(third->_resultPanel->visible());
  bed_.Loop().Settle();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 900);
  EXPECT_EQ(sent[0].Level, 3);
  // Nothing clears the mixed row at its end.
  EXPECT_EQ(MiniGameHelper::MixedGameId, 30);
}

TEST_F(MiniGameTemplateDialogTest, ClosedDuringTheChangeEffectNothingOpensOrReports) {
  MiniGameHelper::MixedGameId = 30;
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("GameA")).Forget();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Game("GameA") != nullptr; }));
  auto game = bed_.Game("GameA");
  game->Assign(21, 0);
  Tap(*game);
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  bed_.Loop().Player().Step(2.0);
  bed_.Loop().Settle();
  EXPECT_FALSE(bed_.Game("GameB"));
  EXPECT_FALSE(bed_.Game("GameA"));
  EXPECT_TRUE(Sent().empty());
}

// The result step the games share: its waits run one after the other; a level assigned again
// meanwhile drops the pending result; a level of 0 is shown but never reported; a closed game
// shows and reports nothing.
TEST_F(MiniGameTemplateDialogTest, TheResultStepWaitsInTurnAndKeepsToTheLevelItWasDecidedIn) {
  MiniGameHelper::InMiniGame(13, 4);
  auto game = Open("GameA");
  ASSERT_TRUE(game);
  auto run = [&](double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) bed_.Loop().Player().Step(0.05);
  };
  game->ResultAfter(true);
  run(0.3);
  game->Assign(13, 4);  // the level starts again: the earlier ending is not this level's
  run(1.5);
  EXPECT_FALSE(game->_resultPanel->visible());

  game->ResultAfter(true, {0.5, 0.5}, 0);
  run(0.8);
  EXPECT_FALSE(game->_resultPanel->visible()) << "the second wait starts when the first ends";
  run(0.4);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  bed_.Loop().Settle();
  EXPECT_TRUE(Sent().empty()) << "level 0 is not reported";

  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Game("GameA"); }));
  MiniGameHelper::InMiniGame(13, 4);
  auto again = Open("GameA");
  ASSERT_TRUE(again);
  again->ResultAfter(true, {1.0});
  const std::shared_ptr<platform::GObject> panel = gamekit::KeepPanel(*again);  // outlives the closed game
  ASSERT_TRUE(panel);
  ASSERT_TRUE(MiniGameTestBed::Click(*again, "btnBack"));
  run(1.5);
  bed_.Loop().Settle();
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(Sent().empty()) << "closed while waiting";
}

TEST_F(MiniGameTemplateDialogTest, UnknownDialogNameIsRefusedAndMissingRowOpensNothing) {
  core::LogCapture log;
  MiniGameHelper::InMiniGame(40, 0);
  MiniGameHelper::InMiniGame(77, 0);
  bed_.Loop().Settle();
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("NoSuchDialog"));
  EXPECT_TRUE(log.Contains("NoSuchDialog"));
  EXPECT_TRUE(log.Contains("77"));
}

}  // namespace
}  // namespace minigame
