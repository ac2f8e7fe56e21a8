// The node-path adventure's main page and path view on the activity test bed against the local
// game server, driven by taps: the rows and the slots' states from the server's path, the tip of
// an unfinished node, the walk and its enter request, the event screens opened through the war
// preparation handlers, the quick advance and its confirmation, the story once per season and
// the pages outside the daily window.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/adventure/nodepath/NodePathModule.h"
#include "activity/adventure/nodepath/SaveAQiuDialog.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "config/ActivityAQiuNodeTable.h"
#include "config/PopGiftTable.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "config/rules/Activity.h"
#include "core/testing/LogCapture.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GLineShape.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/chat/ChatSettingDialog.h"
#include "social/chat/ChatShowWarp.h"
#include "unlock/SystemUnlockHelper.h"

namespace activity {
namespace save_aqiu_dialog_test {

using Bed = NodePathTestBed;
using Switch = pbproto::AQiuSwitchType;
using Req = pbproto::ActivityNodeReqType;

// The buff result screen: keeps what it was given.
class RecordingGetBuff : public ui::UIDialog, public ISaveAQiuGetBuff {
 public:
  void Assign(const pbproto::SaveAQiuHeroInfo& hero, std::int64_t oldForce, std::int64_t newForce) override {
    shown.push_back({hero.HeroID, oldForce, newForce});
  }
  static inline std::vector<std::vector<std::int64_t>> shown;
};

std::vector<ui::DialogType> PageScreens() {
  std::vector<ui::DialogType> types = NodePathPageTypes();
  types.push_back(ui::MakeDialogType<RecordingGetBuff>("SaveAQiuGetBuffDialog"));
  return types;
}

class SaveAQiuDialogTest : public ::testing::Test {
 protected:
  SaveAQiuDialogTest() : bed_({"SaveAQiuChooseBuffDialog", "BeatBossRewardDialog", "PopGiftDialog"}, PageScreens()) {
    bed_.SetNow(Bed::kNoon);
    ui::UITemplateRow& row = bed_.Bed().Home().Row("SaveAQiuGetBuffDialog");
    row.Package = {"Activity1023_SaveAQiu"};
    row.Component = "SaveAQiuStandIn";
    RecordingGetBuff::shown.clear();
  }

  // The page opened at noon with the server's path of the script (steps 1 to 3).
  std::shared_ptr<SaveAQiuDialog> OpenWithPath() {
    auto page = bed_.Open<SaveAQiuDialog>("SaveAQiuDialog");
    if (!page) return nullptr;
    bed_.Loop().StepUntil([&] { return page->ShowNode.size() == 4; });
    bed_.Loop().StepFrames(2);
    return page;
  }
  StepInfoItem* Slot(SaveAQiuDialog& page, std::int32_t step, std::int32_t col) {
    StepItem* row = page.Row(page.RowOfStep(step));
    return row ? row->GetItem(col - 1) : nullptr;
  }
  std::vector<pbproto::ActivitySaveAQiuNodeRequest> NodeRequests() {
    return bed_.Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  }
  // Replaces the path the page shows (steps 1 and 2 of the node rows given) and lets it refresh.
  void Path(std::int32_t step, std::int32_t col, bool finished, const std::string& nodes) {
    bed_.Path(step, col, step * 10, finished, true, nodes);
    bed_.Loop().StepFrames(3);
  }

  NodePathTestBed bed_;
};

TEST_F(SaveAQiuDialogTest, TheStartShowsTheServersPathWithTheStartRowAndReachableFirstStep) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_state->SelectedIndex(), 0);
  EXPECT_EQ(page->ShowNode, (std::vector<std::int32_t>{3, 2, 1, -1}));
  EXPECT_EQ(page->Dist, (std::vector<std::int32_t>{30, 20, 10, 0}));
  // Step 0 counts as finished and connected: both nodes of step 1 are reachable, the
  // second one through its column list, the first through an empty one.
  ASSERT_TRUE(Slot(*page, 1, 1));
  EXPECT_EQ(Slot(*page, 1, 1)->State(), 2);
  EXPECT_EQ(Slot(*page, 1, 2)->State(), 2);
  EXPECT_EQ(Slot(*page, 2, 1)->State(), 1);
  EXPECT_EQ(page->Row(page->RowOfStep(1))->_count->SelectedIndex(), 1) << "two nodes";
  EXPECT_EQ(page->Row(page->RowOfStep(1))->_distance->Text(), "90") << "100 to the boss minus 10";
  // Lines join step 2's node (columns 1 and 2) to both nodes of step 1, and step 3 (no list) to none.
  EXPECT_EQ(page->Lines.size(), 2u);
}

TEST_F(SaveAQiuDialogTest, AChosenBuffShowsItsResultOnceTheHeroPushArrives) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  SaveAQiuHelper::HeroId = 101;
  SaveAQiuHelper::OldForce = 900;
  ASSERT_TRUE(bed_.Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 101, "IsInit": false,
      "infoList": [{"HeroID": 102, "Force": 500, "BattleTimes": 0, "HeroUid": "b"}], "buffList": []})"));
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(RecordingGetBuff::shown.empty()) << "another hero's record";
  ASSERT_TRUE(bed_.Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 101, "IsInit": false,
      "infoList": [{"HeroID": 101, "Force": 1000, "BattleTimes": 0, "HeroUid": "a"}], "buffList": [{"ID": 11, "HeroID": 101}]})"));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !RecordingGetBuff::shown.empty(); }));
  EXPECT_EQ(RecordingGetBuff::shown[0], (std::vector<std::int64_t>{101, 900, 1200}));
  EXPECT_EQ(SaveAQiuHelper::HeroId, 0);
  EXPECT_EQ(SaveAQiuHelper::OldForce, 0);
}

TEST_F(SaveAQiuDialogTest, FillerRowsShowTheRoadAndLinesStartAtTheBossRow) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  Path(1, 1, true, Bed::Node(1, 1, 1) + "," + Bed::Node(2, 1, 4));
  ASSERT_EQ(page->ShowNode, (std::vector<std::int32_t>{2, -2, -2, 1}));
  for (int i : {1, 2}) {
    EXPECT_EQ(page->Row(i)->_count->SelectedIndex(), 3) << i;
    EXPECT_EQ(page->Row(i)->GetItem(0)->State(), 0) << i;
  }
  // Steps 1 to 3 at 10, 20, 30, each joined to the nearer one: two lines with the boss far
  // away, one once the boss stands at step 2 (no line from the rows before the boss row).
  bed_.Path(0, 0, 0, false, true, Bed::Node(1, 1, 1) + "," + Bed::Node(2, 1, 3) + "," + Bed::Node(3, 1, 3));
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(page->Lines.size(), 2u);
  bed_.Boss(20, "1002", "Bob", 1);
  bed_.Path(0, 0, 0, false, true, Bed::Node(1, 1, 1) + "," + Bed::Node(2, 1, 3) + "," + Bed::Node(3, 1, 3));
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(page->Lines.size(), 1u);
  EXPECT_EQ(page->Row(0)->_count->SelectedIndex(), 3) << "a row beyond the boss shows the road";
}

TEST_F(SaveAQiuDialogTest, SlotStatesFollowThePositionAndTheColumnLinks) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  struct Case {
    const char* name;
    std::int32_t col;
    bool finished;
    std::int32_t nextState;
    bool tip;
  };
  // Step 2's node is row 2: reachable from column 1 only.
  for (const Case& c : std::vector<Case>{{"linked and finished", 1, true, 2, false},
                                         {"not linked", 2, true, 1, false},
                                         {"linked, the current node unfinished", 1, false, 1, true}}) {
    Path(1, c.col, c.finished, Bed::Node(1, 1, 1) + "," + Bed::Node(1, 2, 2) + "," + Bed::Node(2, 1, 2));
    StepInfoItem* next = Slot(*page, 2, 1);
    ASSERT_TRUE(next) << c.name;
    EXPECT_EQ(next->State(), c.nextState) << c.name;
    if (c.nextState != 1) continue;  // a reachable node would start a walk
    item::RecordingTipDialog::Texts().clear();
    Bed::Tap(next->_click);
    EXPECT_EQ(bed_.Tips().size(), c.tip ? 1u : 0u) << c.name;
    if (c.tip) {
      EXPECT_EQ(bed_.Tips()[0], "SaveAQiuNeedFinPreNode");
    }
  }
  EXPECT_TRUE(NodeRequests().empty());
}

TEST_F(SaveAQiuDialogTest, AWalkIgnoresTapsAndEndsInOneEnterRequest) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  Bed::Tap(Slot(*page, 1, 1)->_click);
  EXPECT_TRUE(page->isMoving);
  Bed::Tap(Slot(*page, 1, 2)->_click);
  bed_.Loop().StepFrames(10);
  EXPECT_TRUE(bed_.Bed().Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest").empty())
      << "a second of walking";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->isMoving; }));
  const auto sent = NodeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqType, Req::ActivityNodeReqEnter);
  EXPECT_EQ(sent[0].Col, 1);
}

TEST_F(SaveAQiuDialogTest, ClosingThePageMidWalkEndsTheWalkWithoutAnEnterRequest) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  Bed::Tap(Slot(*page, 1, 1)->_click);
  ASSERT_TRUE(page->isMoving);
  page->Close();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Bed::IsOpen("SaveAQiuDialog"); }));
  // Well past the walk's duration: the closed page neither moves its avatar nor asks to enter.
  bed_.Loop().StepFrames(180);
  EXPECT_TRUE(NodeRequests().empty());
  EXPECT_FALSE(page->OpenStep.has_value());
}

// A fight's rewards are the data node's to show, not the page's: they open after their wait with
// the page argument the page left behind, although the page closed during the wait.
TEST_F(SaveAQiuDialogTest, AFightsRewardsShowAfterTheirWaitThoughThePageClosedMeanwhile) {
  SaveAQiuHelper::actParam = ActParam(Bed::kSeason + 1);
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  EXPECT_EQ(SaveAQiuHelper::actParam.seasonID, Bed::kSeason) << "set when the page was made";
  bed_.Data().WaitTime = 500;
  ASSERT_TRUE(
      bed_.Deliver("ActivitySaveBeatNotify",
                   R"({"Damage": 40, "infoList": [{"ItemID": 601, "Num": 1}], "MonsterID": 8, "ShowType": "ItemShowSaveAQiu"})"));
  page->Close();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Bed::IsOpen("SaveAQiuDialog"); }));
  EXPECT_TRUE(NodePathCongratulations::shown.empty()) << "still waiting";
  bed_.Loop().StepFrames(45);
  ASSERT_EQ(NodePathCongratulations::shown.size(), 1u);
  EXPECT_EQ(NodePathCongratulations::shown[0].monsterId, 8);
  EXPECT_EQ(NodePathCongratulations::shown[0].damage, 40);
  EXPECT_TRUE(Bed::IsOpen(SaveAQiuData::kCongratulationsDialog));
  EXPECT_EQ(SaveAQiuHelper::actParam.seasonID, Bed::kSeason) << "kept after the page closed";
}

TEST_F(SaveAQiuDialogTest, TheSkipSwitchWalksInNoTime) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  bed_.Activity(true, {Switch::AQiuSwitchSkip});
  Bed::Tap(Slot(*page, 1, 2)->_click);
  EXPECT_FALSE(page->isMoving);
  EXPECT_EQ(NodeRequests().size(), 1u);
}

TEST_F(SaveAQiuDialogTest, AHandlerAnsweringTrueOpensNothingAndFalseOpensTheRowsScreen) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  // The buff node with its switch on: the server's offer is handled, no screen opens.
  bed_.Activity(true, {Switch::AQiuSwitchSkip, Switch::AQiuSwitchBuff1});
  Bed::Tap(Slot(*page, 1, 2)->_click);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return NodeRequests().size() == 2; }));
  EXPECT_EQ(NodeRequests()[1].ReqType, Req::ActivityNodeReqSelect);
  EXPECT_FALSE(Bed::IsOpen("SaveAQiuChooseBuffDialog"));
  EXPECT_FALSE(page->OpenStep.has_value());
  EXPECT_EQ(SaveAQiuHelper::HeroId, 102) << "the last of two heroes of equal (unknown) force";

  // The switch off: the handler answers false and the row's screen opens.
  bed_.Activity(true, {Switch::AQiuSwitchSkip});
  bed_.Path(0, 0, 0, false, true, Bed::Node(1, 1, 1) + "," + Bed::Node(1, 2, 2));
  bed_.Loop().StepFrames(3);
  Bed::Tap(Slot(*page, 1, 2)->_click);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Bed::IsOpen("SaveAQiuChooseBuffDialog"); }));
}

TEST_F(SaveAQiuDialogTest, AMonsterAliveOpensTheStrongholdByNameAndABeatenOneIsPassed) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  bed_.Activity(true, {Switch::AQiuSwitchSkip, Switch::AQiuSwitchMonster});
  core::LogCapture log;
  Bed::Tap(Slot(*page, 1, 1)->_click);  // the server answers LeftLife 40
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->OpenStep.has_value(); }));
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "MonsterStrongholdDialog")) << "not built here: its absence is logged";
  EXPECT_TRUE(bed_.Tips().empty());

  // Beaten (another player's blow): the next push of the node passes it with the tip, and the
  // node is left on the next frame.
  ASSERT_TRUE(
      bed_.Deliver("MonsterNotify",
                   R"({"Step": 1, "Col": 1, "MonsterID": 7, "LeftLife": 0, "MaxLife": 100, "AttackInfo": [], "RankInfo": []})"));
  page->OpenStep = SaveAQiuDialog::OpenStepNode{bed_.Data().mapDic[1][0], *bed_.Season()->ActivityAQiuNodeTable()->Get(1)};
  bed_.Path(1, 1, 10, false, false, "");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips()[0], "SaveAQiuBossDie");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    const auto sent = NodeRequests();
    return !sent.empty() && sent.back().ReqType == Req::ActivityNodeReqContinue;
  }));
}

TEST_F(SaveAQiuDialogTest, QuickAdvanceIsHiddenInItsFourCases) {
  const std::int32_t saved = config::ParameterTable::SaveAQiuISkipDistance;
  config::ParameterTable::SaveAQiuISkipDistance = 20;
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  struct Case {
    const char* name;
    std::string nearPid;
    std::int32_t nearDistance;
    std::int32_t tpl;
    bool finished;
    bool visible;
  };
  // The player stands on step 1 (distance 10) of a boss 100 away: a gap of 90.
  for (const Case& c : std::vector<Case>{
           {"another player near, a wide gap", "1002", 5, 1, true, true},
           {"the player himself nearest", "1001", 5, 1, true, false},
           {"on an elite monster", "1002", 5, 7, true, false},
           {"on an unfinished chest", "1002", 5, 4, false, false},
           {"the gap minus the near distance not above the limit", "1002", 70, 1, true, false},
           {"a near distance at the int's end, no overflow", "1002", std::numeric_limits<std::int32_t>::min(), 1, true, true}}) {
    bed_.Path(1, 1, 10, c.finished, true, Bed::Node(1, 1, c.tpl) + "," + Bed::Node(2, 1, 3));
    bed_.Boss(100, c.nearPid, "Near", c.nearDistance);
    bed_.Loop().StepFrames(2);
    EXPECT_EQ(page->_LightningFast->Visible(), c.visible) << c.name;
  }
  // A boss distance at the end of its range: the gap is far below the limit and every row is past the boss.
  bed_.Path(1, 1, 10, true, true, Bed::Node(1, 1, 1) + "," + Bed::Node(2, 1, 3));
  bed_.Boss(std::numeric_limits<std::int32_t>::min(), "1002", "Near", 5);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(page->_LightningFast->Visible()) << "a boss distance at the end of its range";
  bed_.Boss(100, "", "", 0);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(page->_LightningFast->Visible()) << "nobody near the boss";
  EXPECT_EQ(page->_distance->SelectedIndex(), 0);
  config::ParameterTable::SaveAQiuISkipDistance = saved;
}

TEST_F(SaveAQiuDialogTest, QuickAdvanceAsksUntilTheBoxIsTicked) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  Bed::Tap(page->_LightningFast);
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(NodePathMsgBox::titles, std::vector<std::string>{"Skip"});
  ASSERT_TRUE(NodePathMsgBox::ok && NodePathMsgBox::hook);
  NodePathMsgBox::ok();
  auto sent = NodeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqType, Req::ActivityNodeReqSkip);
  Bed::Tap(page->_LightningFast);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(NodePathMsgBox::titles.size(), 2u) << "asked again: not ticked";
  NodePathMsgBox::hook(true);
  NodePathMsgBox::cancel();
  EXPECT_EQ(NodeRequests().size(), 1u) << "cancel sends nothing";
  EXPECT_FALSE(bed_.Data().ReorderConfirmShow);
  bed_.Activity(true, {Switch::AQiuSwitchSuperSkip});
  Bed::Tap(page->_LightningFast);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(NodePathMsgBox::titles.size(), 2u) << "no longer asked";
  sent = NodeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].ReqType, Req::ActivityNodeReqSuperSkip);
}

TEST_F(SaveAQiuDialogTest, TheStoryPlaysOncePerSeasonAndUser) {
  player::UserLocalStorageHelper::DeleteKey(std::to_string(Bed::kSeason));
  auto page = bed_.Open<SaveAQiuDialog>("SaveAQiuDialog");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_state->SelectedIndex(), 3);
  EXPECT_FALSE(page->_widget->Touchable()) << "no input while it plays";
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(std::to_string(Bed::kSeason), 0), 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_state->SelectedIndex() == 0; }, std::chrono::milliseconds(4000)));
  EXPECT_TRUE(page->_widget->Touchable());
  page->Close();
  bed_.Loop().StepUntil([&] { return !Bed::IsOpen("SaveAQiuDialog"); });
  auto again = bed_.Open<SaveAQiuDialog>("SaveAQiuDialog");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->_state->SelectedIndex(), 0) << "seen already";
}

TEST_F(SaveAQiuDialogTest, OutsideTheWindowThePageIsClosedAndNoPathIsAsked) {
  bed_.SetNow(Bed::kMidnight + 8 * 3600);
  auto page = bed_.Open<SaveAQiuDialog>("SaveAQiuDialog");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_state->SelectedIndex(), 1);
  EXPECT_TRUE(bed_.Sent<pbproto::ActivitySaveAQiuRequest>("ActivitySaveAQiuRequest").empty());
  // The window opens while the page is shown: the line-up is offered once.
  bed_.SetNow(Bed::kMidnight + 10 * 3600);
  bed_.Loop().StepFrames(3);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(NodePathMsgBox::titles, std::vector<std::string>{"SaveAQiuEnterTitle"});
}

TEST_F(SaveAQiuDialogTest, SideButtonsOpenTheirScreensByIndex) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_rightBtns.size(), 4u);
  Bed::Tap(page->_btnList->GetChildAt(1));
  Bed::Tap(page->_btnList->GetChildAt(3));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Bed::IsOpen("PrepareForTheWarDialog"); }));
  Bed::Tap(page->_btnList->GetChildAt(0));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Bed::IsOpen("BeatBossRewardDialog"); }));
}

TEST_F(SaveAQiuDialogTest, TheNearestPlayerPanelEscapesTheNameAndThePopupReadsTheStagesTexts) {
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  bed_.Boss(100, "1002", "<b>Bob</b>", 5, 2);
  bed_.Loop().StepFrames(2);
  ASSERT_TRUE(page->_bossInfo && page->_bossInfo->_playerName);
  EXPECT_EQ(page->_distance->SelectedIndex(), 1);
  EXPECT_EQ(page->_bossInfo->_playerName->Text(), platform::EscapeRichText("<b>Bob</b>"));
  EXPECT_EQ(page->_bossInfo->_playerName->Text().find("<b>"), std::string::npos);
  EXPECT_EQ(page->_bossInfo->_bossDist->Text(), "5 to Dragon");
  ASSERT_TRUE(page->_BossInfo && page->_BossInfo->Content());
  EXPECT_FALSE(page->_BossInfo->Content()->Visible());
  Bed::Tap(page->_bossInfo->_bossInfoBtn);
  EXPECT_TRUE(page->_BossInfo->Content()->Visible());
  // Stage 2: the first distance row reads the text 6, the second falls back from 7 to 2.
  EXPECT_EQ(page->_BossInfo->DistText(0), "d6");
  EXPECT_EQ(page->_BossInfo->DistText(1), "d2");
  EXPECT_EQ(page->_BossInfo->StageText(0), "Stage 1 Dragon passed");
  EXPECT_EQ(page->_BossInfo->StageText(1).rfind("Stage 2 Wolf ends in ", 0), 0u) << page->_BossInfo->StageText(1);
  EXPECT_EQ(page->_BossInfo->_timeList->NumItems(), 2);
}

TEST_F(SaveAQiuDialogTest, TheCountdownRunsToTheSeasonEndAndThenClosesThePage) {
  bed_.SetNow(Bed::kEnd - 5);  // midnight: outside the daily window
  // The caption follows the season framework's current season.
  const std::int32_t savedCurrent = ActivityTemplateData::ActivitySeasonId;
  ActivityTemplateData::ActivitySeasonId = Bed::kSeason;
  auto page = bed_.Open<SaveAQiuDialog>("SaveAQiuDialog");
  ActivityTemplateData::ActivitySeasonId = savedCurrent;
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_state->SelectedIndex(), 1);
  EXPECT_EQ(page->_timeTitle->Text(), player::UITextHelper::GetStr(config::SystemTipID::ActivityOverTime));
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Bed::IsOpen("SaveAQiuDialog"));
  bed_.SetNow(Bed::kEnd + 1);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !Bed::IsOpen("SaveAQiuDialog"); }, std::chrono::milliseconds(2500)));
}

TEST_F(SaveAQiuDialogTest, TheGiftPackShowsWhileANodePathGiftRunsAndOpensTheGiftScreen) {
  player::LoadCsvText(config::PopGiftTable::Instance(), "ID,Type\nint32,PopGiftType\na,b\n,\n1,17\n2,3\n");
  auto page = OpenWithPath();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_GiftPack->SelectedIndex(), 0);
  ASSERT_TRUE(bed_.Deliver("PopUpPayNotify", R"({"isInit": true, "infoList": [{"ID": "g", "DurationTime": )" +
                                                 std::to_string(Bed::kNoon + 3600) +
                                                 R"(, "popID": 1, "Param1": 0, "Count": 1}]})"));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(page->_GiftPack->SelectedIndex(), 1);
  Bed::Tap(page->_gift);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return Bed::IsOpen("PopGiftDialog"); }));
  config::PopGiftTable::Instance().Unload();
}

TEST_F(SaveAQiuDialogTest, TheChatTickerShowsOnlyInTickerModeWithChatUnlocked) {
  const std::int32_t saved = social::ChatSettingDialog::ChatBtnType;
  for (std::int32_t mode : {social::ChatSettingDialog::Show, social::ChatSettingDialog::Hide}) {
    social::ChatSettingDialog::ChatBtnType = mode;
    auto page = bed_.Open<SaveAQiuDialog>("SaveAQiuDialog");
    ASSERT_TRUE(page && page->_chatItem && page->_chatItem->Content());
    const bool unlocked =
        unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::Chat, false);
    EXPECT_EQ(page->_chatItem->Content()->Visible(), mode == social::ChatSettingDialog::Hide && unlocked) << mode;
    page->Close();
    bed_.Loop().StepUntil([&] { return !Bed::IsOpen("SaveAQiuDialog"); });
  }
  social::ChatSettingDialog::ChatBtnType = saved;
}

}  // namespace save_aqiu_dialog_test
}  // namespace activity
