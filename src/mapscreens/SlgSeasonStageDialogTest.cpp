// The season's stage screen over the entered world and the local server's world-map login (Ann):
// the stage rows from the version's table, the quest rows from the stage-quest pushes, and the
// claim request.
#include "mapscreens/SlgSeasonStageDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SlgSeasonStageTable.h"
#include "config/SlgZoneQuestTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "item/UnitItem.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/ZoneQuestData.h"

namespace mapscreens {
namespace season_stage_test {

class SeasonStageTest : public MapScreenTest {
 protected:
  void SetUp() override {
    RegisterSeasonStageCells();
    item::UnitItem::Register("ui://SlgSeason/Unit_Item");
    camp::CampTestBed::AddPackageFile("SlgSeason.json");
    Load(view_.Version().SlgSeasonStageTable(),
         "ID,Name,Duration,QuestIdList,CastleLimit,TempCastleLimit\n\n\n\n1,Dawn,24,71|72,0,0\n2,Noon,48,73,0,0\n3,Dusk,24,,0,"
         "0\n");
    Load(view_.Version().SlgZoneQuestTable(),
         "ID,Name,Desc,FeatureDesc,CheckTarget,Award,Duration\n\n\n\n71,A,Take two,Feature A,2,101|3|102|1,12\n"
         "72,B,Take five,Feature B,5,103|1,24\n73,C,Hold one,Feature C,1,104|1,30\n");
    Install({{"SlgSeasonStageDialog", "SlgSeason", "SlgSeasonStageDialog"}},
            {ui::MakeDialogType<SlgSeasonStageDialog>("SlgSeasonStageDialog")});
    bed_.Push("SlgStageQuestInfoNotify", R"({"Init": true, "List": [{"QuestID": 71, "Progress": 3, "State": 2},
        {"QuestID": 72, "Progress": 1, "State": 1}, {"QuestID": 73, "Progress": 0, "State": 1}]})");
  }
  template <class Table>
  static void Load(Table* table, const std::string& csv) {
    table->LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  }
  void SetStage(std::int32_t stage, std::uint32_t start) {
    auto& info = bed_.Agent().Get<worldmap::SlgData>().Info;
    info.CurrentStage.SetValue(stage);
    info.StageStartTime.SetValue(start);
    info.SetIsDirty(true);
  }
  std::shared_ptr<SlgSeasonStageDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<SlgSeasonStageDialog>();
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    view_.Rest(0.1f);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static SlgSeasonStageItem* StageRow(SlgSeasonStageDialog& d, int i) {
    return dynamic_cast<SlgSeasonStageItem*>(d._stageList->GetChildAt(i));
  }
  static SlgSeasonStageTaskItem* Task(SlgSeasonStageDialog& d, int i) {
    return dynamic_cast<SlgSeasonStageTaskItem*>(d._taskList->GetChildAt(i));
  }
};

TEST_F(SeasonStageTest, StageZeroSelectsTheFirstRowAndOnlyTheCurrentStageCountsDown) {
  SetStage(0, 0);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_stageList->NumItems(), 3);
  EXPECT_EQ(d->_stageList->SelectedIndex(), 0);
  ASSERT_TRUE(d->_curStageId);
  EXPECT_EQ(*d->_curStageId, 1);
  EXPECT_EQ(d->_taskList->NumItems(), 2);
  EXPECT_EQ(StageRow(*d, 0)->_state->SelectedIndex(), 2);  // stage 1 after stage 0: not started
  EXPECT_EQ(Task(*d, 0)->_state->SelectedIndex(), 0);
  EXPECT_EQ(Task(*d, 0)->_timeState->SelectedIndex(), 0);

  ui::UIHelper::CloseDialog("SlgSeasonStageDialog", true);
  view_.Rest(0.1f);
  const std::uint32_t start = static_cast<std::uint32_t>(core::GameTime::UnixTimeSeconds()) - 3600;
  SetStage(2, start);
  d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_stageList->SelectedIndex(), 1);
  EXPECT_EQ(*d->_curStageId, 2);
  EXPECT_EQ(StageRow(*d, 0)->_state->SelectedIndex(), 0);
  EXPECT_EQ(StageRow(*d, 1)->_state->SelectedIndex(), 1);
  EXPECT_EQ(StageRow(*d, 2)->_state->SelectedIndex(), 2);
  EXPECT_EQ(StageRow(*d, 2)->_progress->SelectedIndex(), 0);  // the last stage
  EXPECT_EQ(StageRow(*d, 0)->_progress->SelectedIndex(), 1);
  EXPECT_EQ(StageRow(*d, 0)->_redDot->SelectedIndex(), 1);  // quest 71 is claimable
  EXPECT_EQ(StageRow(*d, 1)->_redDot->SelectedIndex(), 0);
  EXPECT_FALSE(StageRow(*d, 1)->_time->Content()->Text().empty());  // counts down
  EXPECT_TRUE(StageRow(*d, 0)->_time->Content()->Text().empty());
  EXPECT_TRUE(StageRow(*d, 2)->_time->Content()->Text().empty());
  // The current stage's quest: counting, unfinished.
  EXPECT_EQ(Task(*d, 0)->_timeState->SelectedIndex(), 1);
  EXPECT_EQ(Task(*d, 0)->_state->SelectedIndex(), 1);

  // A stage at the int's end (the server's) selects the first row: held, not overflowed.
  ui::UIHelper::CloseDialog("SlgSeasonStageDialog", true);
  view_.Rest(0.1f);
  SetStage(-2147483647 - 1, start);
  d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_stageList->SelectedIndex(), 0);
}

TEST_F(SeasonStageTest, AfterItsStageAFinishedQuestStaysClaimableAndAnUnfinishedOneIsClosed) {
  SetStage(2, static_cast<std::uint32_t>(core::GameTime::UnixTimeSeconds()));
  auto d = Open();
  ASSERT_NE(d, nullptr);
  d->ShowStage(0);
  ASSERT_EQ(d->_taskList->NumItems(), 2);
  SlgSeasonStageTaskItem* done = Task(*d, 0);
  SlgSeasonStageTaskItem* open = Task(*d, 1);
  ASSERT_TRUE(done && open);
  EXPECT_EQ(done->_state->SelectedIndex(), 2);
  EXPECT_EQ(open->_state->SelectedIndex(), 4);
  EXPECT_EQ(done->_taskProgress->Text(), "(3/2)");  // above the target, as it is
  EXPECT_EQ(done->_complete->SelectedIndex(), 1);
  EXPECT_EQ(open->_complete->SelectedIndex(), 0);
  EXPECT_EQ(done->_taskDesc->Text(), "Take two");
  EXPECT_EQ(done->_awardList->NumItems(), 2);
  EXPECT_FLOAT_EQ(done->Height(), 140);  // the height of its "n76"

  Tap(done->_btnGet);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Received("SlgStageQuestAwardReceiveRequest") == 1; }));
  auto sent = bed_.Sent<pbproto::SlgStageQuestAwardReceiveRequest>("SlgStageQuestAwardReceiveRequest");
  EXPECT_EQ(sent[0].QuestId, std::vector<std::int32_t>{71});
  // The push that follows: received, page 3 is not for a finished stage (page 4).
  bed_.Push("SlgStageQuestInfoNotify", R"({"Init": false, "List": [{"QuestID": 71, "Progress": 3, "State": 3}]})");
  view_.Rest(0.1f);
  EXPECT_EQ(Task(*d, 0)->_state->SelectedIndex(), 4);
  // Tapping the stage shown changes nothing.
  d->ShowStage(0);
  EXPECT_EQ(*d->_curStageId, 1);
}

// The clan season's tab host: a locked settlement tab before the open stage tab (group 37).
class SeasonTabTest : public SeasonStageTest {
 protected:
  void SetUp() override {
    SeasonStageTest::SetUp();
    config::ParameterTable::SlgUnionSeason = 99;  // a clan season
    widget::SysFuncButton::Register("ui://Widgets/FuncBtn");
    camp::CampTestBed::AddPackageFile("Widgets.json");
    AddRow("SlgSeasonTabDialog", "SlgSeason", "SlgSeasonTabDialog").Package = {"SlgSeason", "Widgets"};
    shown_.push_back("SlgSeasonTabDialog");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgSeasonTabDialog>("SlgSeasonTabDialog")});
    savedSection_ = unlock::UnlockServices::Get().lastSection;
    unlock::UnlockServices::Get().lastSection = [] { return 1; };
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,Section,LockWay,LayoutGroup,LayoutSort,PlatformTags,BtnName,Dialog,@Desc\n"
                        "string,int32,LockWay,List<int32>,int32,List<PlatformFlag>,string,string,string\n"
                        "name,section,lockway,layoutgroup,layoutsort,platformtags,btnname,dialog,desc\n"
                        ",,,,,,,,\n"
                        "SlgSeasonFinalization,9,Lock,37,0,All,Settlement,SlgSeasonStageRewardDialog,locked\n"
                        "SlgSeasonStage,0,Lock,37,1,All,Stages,SlgSeasonStageDialog,open\n");
  }
  void TearDown() override {
    SeasonStageTest::TearDown();
    unlock::SysFuncHelper::ClearALL();
    unlock::UnlockServices::Get().lastSection = savedSection_;
    config::SystemUnlockTable::Instance().Unload();
    config::ParameterTable::SlgUnionSeason = 0;
  }
  std::function<std::int32_t()> savedSection_;
};

TEST_F(SeasonTabTest, ATapOnALockedTabKeepsTheTabOfTheScreenOnTop) {
  SetStage(1, static_cast<std::uint32_t>(core::GameTime::UnixTimeSeconds()));
  auto tabsTask = ui::UIHelper::OpenDialog<SlgSeasonTabDialog>();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return tabsTask.IsCompleted(); }));
  auto tabs = tabsTask.Result();
  ASSERT_TRUE(tabs && tabs->_tabList);
  ASSERT_NE(Open(), nullptr);  // the stage screen on top
  tabs->RefreshTab();
  view_.Rest(0.1f);
  platform::GList* list = tabs->_tabList->Content();
  ASSERT_EQ(tabs->_tabList->Count(), 2);
  ASSERT_EQ(list->NumChildren(), 2);
  EXPECT_EQ(list->SelectedIndex(), 1) << "the stage screen's tab";

  auto* locked = dynamic_cast<platform::GButton*>(list->GetChildAt(0));
  ASSERT_NE(locked, nullptr);
  // A tap selects the tapped item before the list reports the click (the stand-in list leaves
  // the selection to its owner, so the test moves it as the toolkit would).
  list->SetSelectedIndex(0);
  locked->FireClick();
  view_.Rest(0.1f);
  EXPECT_EQ(list->SelectedIndex(), 1) << "the locked settlement tab opens nothing and keeps the selection";
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgSeasonStageRewardDialog"));
}

// The stage table loaded again while the screen is open: a tap on a stage shows the new load's
// quests, a stage the reload took away is not shown, and the list's next drawing names the new
// load's stages.
TEST_F(SeasonStageTest, ATapAfterAReloadOfTheStageTableReadsTheNewRows) {
  SetStage(0, 0);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_stageList->NumItems(), 3);
  Load(view_.Version().SlgSeasonStageTable(),
       "ID,Name,Duration,QuestIdList,CastleLimit,TempCastleLimit\n\n\n\n1,Dawn,24,71|72,0,0\n2,Midday,48,71|72|73,0,0\n");
  TapItem(d->_stageList, 1);
  ASSERT_TRUE(d->_curStageId);
  EXPECT_EQ(*d->_curStageId, 2);
  EXPECT_EQ(d->_taskList->NumItems(), 3) << "the new load's quests";
  TapItem(d->_stageList, 2);
  EXPECT_EQ(*d->_curStageId, 2) << "no row any more: the stage shown stays";
  EXPECT_EQ(d->_taskList->NumItems(), 3);
  d->_stageList->RefreshVirtualList();
  EXPECT_EQ(StageRow(*d, 1)->_name1->Text(), "Midday");
}

}  // namespace season_stage_test
}  // namespace mapscreens
