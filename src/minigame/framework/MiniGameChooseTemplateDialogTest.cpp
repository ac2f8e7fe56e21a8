// The level choice against the local game server, driven through the toolkit stand-in: line
// states from the stored progress, a draw request and the push that moves the lines in its
// frame, the entry of level 5 starting the game at index 4 with the join event, the lock texts,
// the poster address and the audit close control.
#include <gtest/gtest.h>

#include "config/MiniGameTable.h"
#include "core/LocalStorage.h"
#include "data/params/BattleUi.h"
#include "data/params/Game.h"
#include "data/params/MinigameFramework.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "net/ServerTime.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/guide/GuideUIHelper.h"
#include "ui/UIDialogManager.h"
#include "widget/IdNumItemLists.h"

namespace minigame {
namespace {

using pbproto::MiniGameReqType;

// Sets up one game, 13, whose award id 500 has five levels. A test usually pushes progress first,
// opens the choice as a player would, and then compares the line states or the messages sent.
class MiniGameChooseTemplateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Games("13,500,GameA,0,\n");
    // The reward column holds id and count pairs, quoted because of their commas. Levels 4 and 5
    // have no rewards.
    bed_.Awards("500,1,\"1001,5\",0\n500,2,\"1001,6\",0\n500,3,\"1002,1\",0\n500,4,,0\n500,5,,0\n");
    bed_.AddGame("GameA");
    bed_.AddChoose();
    bed_.LogIn();
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\nMiniGameNextLevelTips,Pass the level before\n");
  }
  std::shared_ptr<MiniGameChooseTemplateDialog> OpenChoose() {
    MiniGameTemplateDialog::GotoGame(13);
    std::shared_ptr<MiniGameChooseTemplateDialog> choose;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      choose = std::dynamic_pointer_cast<MiniGameChooseTemplateDialog>(
          ui::UIDialogManager::Instance().GetDialog("MiniGameChooseTemplateDialog"));
      // The dialog can be found before Assign has run, so waiting for isinit makes sure that the
      // levels are filled in. On a timeout the pointer may be null, which is why the callers
      // assert it.
      return choose && choose->isinit;
    }));
    return choose;
  }
  // One state per level: 0 locked, 1 open to play, 2 passed with the reward drawn, 3 passed with
  // the reward waiting. A line that was never rendered gives -1.
  std::vector<int> States(const MiniGameChooseTemplateDialog& choose) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(choose.levels.size()); ++i) out.push_back(choose.Line(i) ? choose.Line(i)->State() : -1);
    return out;
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGameChooseTemplateDialogTest, LinesFollowTheProgressAndADrawMovesThemInThePushFrame) {
  bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 500, "Level": 3, "DrawLevel": 1}]})");
  auto choose = OpenChoose();
  ASSERT_TRUE(choose);
  EXPECT_EQ(choose->gameAwardId, 500);
  // With 3 passed and 1 drawn, level 1 is done, levels 2 and 3 wait for their draw, level 4 is
  // next and level 5 is locked.
  EXPECT_EQ(States(*choose), (std::vector<int>{2, 3, 3, 1, 0}));
  EXPECT_EQ(choose->Line(4)->_txtLockDesc->Text(), "Pass the level before");
  EXPECT_EQ(choose->Line(1)->_txtName->Text(), "Level 2");
  EXPECT_EQ(choose->Line(0)->_imgPoster->Url(), "ui://MiniGameTest/imgposter");

  // Drawing line 2 sends one draw of level 2; nothing moves until the push, which moves the lines
  // in its own frame.
  ASSERT_TRUE(choose->Line(1)->_get->FireClick());
  ASSERT_TRUE(choose->Line(0)->_get->FireClick());  // already drawn: nothing sent
  // A tap changes no line by itself; the states come from pushed progress alone.
  EXPECT_EQ(States(*choose), (std::vector<int>{2, 3, 3, 1, 0}));
  bool movedInPushFrame = false;
  auto& data = bed_.Agent().Get<MiniGameData>();
  bed_.Player().WatchFrames([&] {
    if (data.IsDirty() && choose->Line(1)->State() == 2) movedInPushFrame = true;
  });
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return movedInPushFrame; }));
  // The watcher holds references to locals of this test, so it is removed before they go.
  bed_.Player().StopWatching();
  const auto sent = bed_.Sent<pbproto::MiniGameRequest>("MiniGameRequest");
  // One request for two taps, as level 1 was already drawn.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, MiniGameReqType::MiniGameReqDraw);
  EXPECT_EQ(sent[0].ID, 500);
  EXPECT_EQ(sent[0].Level, 2);
  EXPECT_EQ(States(*choose), (std::vector<int>{2, 2, 3, 1, 0}));
}

// The award table loaded again while the choice shows: a line drawn again shows the new load's
// rewards, and the draw of a level the reload took away sends nothing.
TEST_F(MiniGameChooseTemplateDialogTest, ALineDrawnOrTappedAfterAReloadReadsTheNewRows) {
  bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 500, "Level": 3, "DrawLevel": 1}]})");
  auto choose = OpenChoose();
  ASSERT_TRUE(choose && choose->Line(2) && choose->Line(1));
  // Counts the reward cells on a line, which shows which load of the table it was drawn from.
  const auto rewards = [&](int line) { return choose->Line(line)->_list->Content()->NumItems(); };
  ASSERT_EQ(rewards(2), 1);
  bed_.Awards("500,1,\"1001,5\",0\n500,2,\"1001,6\",0\n500,3,\"1002,1,1003,2\",0\n500,4,,0\n500,5,,0\n");
  // Only redraws the cells, without a Refresh of the dialog, so the new second reward can come
  // only from a row lookup made while drawing.
  choose->_list->RefreshVirtualList();
  EXPECT_EQ(rewards(2), 2);
  bed_.Awards("500,1,\"1001,5\",0\n500,3,\"1002,1\",0\n500,4,,0\n500,5,,0\n");
  ASSERT_TRUE(choose->Line(1)->_get->FireClick());
  // Gives a wrongly sent request a few frames to turn up before the check that there is none.
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Sent<pbproto::MiniGameRequest>("MiniGameRequest").empty());
}

TEST_F(MiniGameChooseTemplateDialogTest, EntryOfLevelFiveStartsIndexFourWithTheJoinEvent) {
  bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 500, "Level": 4, "DrawLevel": 4}]})");
  auto choose = OpenChoose();
  ASSERT_TRUE(choose);
  EXPECT_EQ(choose->Line(4)->State(), 1);
  ASSERT_TRUE(choose->Line(4)->_btnEntry->FireClick());
  std::shared_ptr<TwoTapsGame> game;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (game = bed_.Game("GameA")) && game->assigns == 1; }));
  EXPECT_EQ(game->miniGameId, 13);
  // Games count levels from 0 and so does the event, while the award rows and the pass request
  // count from 1: level 5 is index 4 here and 5 in the request below.
  EXPECT_EQ(game->miniGameLevel, 4);
  EXPECT_EQ(bed_.MiniGameEvents(), (std::vector<std::string>{"game_id=13,level=4,state=0"}));
  // Two taps win: one pass of 5, and the level choice under the game moves its lines.
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnTap"));
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnTap"));
  // The pass reaches the lines through the server's answer. The drawn level is still 4, so level 5
  // becomes passed with its reward waiting.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return choose->Line(4)->State() == 3; }));
  const auto sent = bed_.Sent<pbproto::MiniGameRequest>("MiniGameRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Level, 5);
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  // The same event marks both ends of a game: state 0 on entry, state 1 on leaving.
  EXPECT_EQ(bed_.MiniGameEvents().back(), "game_id=13,level=4,state=1");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Game("GameA"); }));
  EXPECT_TRUE(ui::UIDialogManager::Instance().GetDialog("MiniGameChooseTemplateDialog"));
}

TEST_F(MiniGameChooseTemplateDialogTest, LeavingInTheTutorialModeReportsTheGuideMapMilestoneAndStartsItsBattle) {
  // The rest depends on this mode; outside it CloseMiniGame would close the dialog and start no
  // battle.
  ASSERT_TRUE(quest::GuideHelper::InGuideGameMode());
  auto choose = OpenChoose();
  ASSERT_TRUE(choose);
  choose->CloseMiniGame();
  bed_.Loop().Settle();
  const auto starts = bed_.Sent<pbproto::BattleStartRequest>("BattleStartRequest");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].param1(), config::ClientParameterTable::GuideSectionID);
  const auto milestones = bed_.Sdk().tracking->EventsNamed("active_log");
  ASSERT_EQ(milestones.size(), 1u);
  EXPECT_EQ(milestones[0].properties["node_id"], 60);
  EXPECT_EQ(milestones[0].properties["node_value"], config::ClientParameterTable::GuideMapId);
  EXPECT_TRUE(bed_.Sdk().tracking->EventsNamed("guide_map_begin").empty());
  // The battle starts over the open choice, which must still be there.
  EXPECT_TRUE(ui::UIDialogManager::Instance().GetDialog("MiniGameChooseTemplateDialog"));
}

TEST_F(MiniGameChooseTemplateDialogTest, NoProgressLocksEveryLineButTheFirst) {
  bed_.Push("MiniGameNotify", R"({"isInit": true, "infoList": []})");
  auto choose = OpenChoose();
  ASSERT_TRUE(choose);
  // Nothing passed makes level 1 the next to play, so it is open without any stored progress.
  EXPECT_EQ(States(*choose), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(choose->curLevel, 0);
  // Progress pushed at the int's ends: every level passed, drawn or not; below zero, as none.
  struct Case {
    const char* levels;
    std::vector<int> states;
  };
  // At the ends of the int range, a sum such as passed level plus one would overflow, which is
  // undefined for signed numbers. The last case mixes both limits: 3 drawn gives state 2 to levels
  // 1 to 3, and the huge passed level gives state 3 to the other two.
  for (const Case& c : {Case{R"("Level": 2147483647, "DrawLevel": 2147483647)", {2, 2, 2, 2, 2}},
                        Case{R"("Level": 2147483647, "DrawLevel": -2147483648)", {3, 3, 3, 3, 3}},
                        Case{R"("Level": -2147483648, "DrawLevel": 0)", {0, 0, 0, 0, 0}},
                        Case{R"("Level": 2147483646, "DrawLevel": 3)", {2, 2, 2, 3, 3}}}) {
    bed_.Push("MiniGameNotify", std::string(R"({"isInit": true, "infoList": [{"ID": 500, )") + c.levels + "}]}");
    // The dialog stays open between cases and refreshes itself after the push. Neighbouring cases
    // expect different states, so an unchanged view cannot pass.
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return States(*choose) == c.states; })) << c.levels;
  }
}

TEST_F(MiniGameChooseTemplateDialogTest, AVirtualListCellStartsOnlyTheLevelItShows) {
  bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 500, "Level": 4, "DrawLevel": 4}]})");
  auto choose = OpenChoose();
  ASSERT_TRUE(choose);
  // A window of two cells over five lines: the first cell shows level 1, then level 4, then
  // level 1 again.
  choose->_list->SetVirtual(100);
  choose->_list->SetSize(choose->_list->Width(), 50);
  // Fills the list again now that it is virtual and has its small window.
  choose->Refresh();
  choose->_list->ScrollToView(0, false, true);
  choose->_list->ScrollToView(3, false, true);
  choose->_list->ScrollToView(0, false, true);
  auto* cell = dynamic_cast<platform::GComponent*>(choose->_list->GetItemAt(0));
  ASSERT_TRUE(cell);
  auto* entry = dynamic_cast<platform::GButton*>(cell->GetChild("btnEntry"));
  ASSERT_TRUE(entry);
  ASSERT_TRUE(entry->FireClick());
  std::shared_ptr<TwoTapsGame> game;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (game = bed_.Game("GameA")) && game->assigns >= 1; }));
  // Lets a second start come through before the count is compared; the wait above ends at the
  // first one.
  bed_.Loop().Settle();
  EXPECT_EQ(game->assigns, 1);
  EXPECT_EQ(game->miniGameLevel, 0);
  EXPECT_EQ(bed_.MiniGameEvents(), (std::vector<std::string>{"game_id=13,level=0,state=0"}));
}

TEST_F(MiniGameChooseTemplateDialogTest, AuditCloseControlShowsAfterTheWaitingTime) {
  namespace ClientParameterTable = config::ClientParameterTable;
  // These parameters are shared by the whole process, so their values are kept and put back at the
  // end.
  const auto open = ClientParameterTable::IsOpenMiniGame;
  const auto audit = ClientParameterTable::IsSetAuditState;
  const auto id = ClientParameterTable::AuditMiniGameId;
  // IsHideClose is not in the fixture's columns: load it with the column.
  player::LoadCsvText(config::MiniGameTable::Instance(),
                      "ID,AwardId,UIName,IsHideClose\nint32,int32,string,int32\na,b,c,d\n,,,\n13,500,GameA,0\n14,501,GameA,1\n");
  ClientParameterTable::IsOpenMiniGame = 1;
  ClientParameterTable::IsSetAuditState = true;
  // Row 14 has IsHideClose 1 and the opened game 13 has 0, which shows that the audit row decides
  // and not the game on display.
  ClientParameterTable::AuditMiniGameId = 14;
  auto& clock = bed_.Agent().Get<net::ServerTime>();
  // The clock is set in nanoseconds and read back in seconds, so this is second 1000.
  clock.SetServerTime(1000LL * 1000000000LL);
  auto choose = OpenChoose();
  ASSERT_TRUE(choose);
  EXPECT_FALSE(choose->_n53->Visible());
  // Opening the choice recorded the start of the wait, and the control stays hidden.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("MiniGameEntranceShow", 0), 1000);
  // 179 seconds after the start is one short of the wait. At 1180 the full 180 have passed, and
  // equality is enough to show the control.
  clock.SetServerTime(1179LL * 1000000000LL);
  choose->Refresh();
  EXPECT_FALSE(choose->_n53->Visible());
  clock.SetServerTime(1180LL * 1000000000LL);
  // Setting the clock redraws nothing, so the elapsed time is compared again only through this
  // call.
  choose->Refresh();
  EXPECT_TRUE(choose->_n53->Visible());
  ClientParameterTable::IsOpenMiniGame = open;
  ClientParameterTable::IsSetAuditState = audit;
  ClientParameterTable::AuditMiniGameId = id;
}

}  // namespace
}  // namespace minigame
