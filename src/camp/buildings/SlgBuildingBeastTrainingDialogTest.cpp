/*
 * Drives the real training dialog through a test bed: notifies are pushed in as the server would
 * send them, buttons are tapped, and the texts, pages, tips and sent requests are checked. The
 * fixture loads small config tables, and its helpers push the beasts and the running batch before
 * Open creates the dialog. That order matters, because the panel picks its level and state from
 * this data when it opens. Requests, tips and dialogs appear some frames later, so the tests step
 * the loop before they look.
 */
#include "camp/buildings/SlgBuildingBeastTrainingDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/BeastItem.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTrainerLevelTable.h"
#include "config/ItemTable.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camptrainer.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/IntSlider.h"

namespace camp {
namespace beast_train_screen_test {

using Req = pbproto::CampTrainerRequest;

// The trainer 10501 at level 1 makes beasts up to level 5 (levels 1 to 4 are upgraded); level 5
// takes 617 s per unit at an efficiency of 10, so 61.7 s.
class BeastTrainScreenTest : public ::testing::Test {
 protected:
  // Login and clock come first, then packages and cell types, then the tables, and last the camp
  // notify. All of it must stand before a test opens the dialog.
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.SetNow(10000);
    CampTestBed::AddPackageFile("Slb_BeastTrain.json");
    UnitSlgCostTime::Register("ui://Slb_BeastTrain/Unit_CostTime");
    UnitSlgConditionItem::Register("ui://Slb_BeastTrain/Unit_Cond");
    BeastForceInfoItem::Register("ui://Slb_BeastTrain/Unit_Force");
    BeastLevelInfoList::Register("ui://Slb_BeastTrain/Unit_LevelInfo");
    BeastLevelInfoItem::Register("ui://Slb_BeastTrain/Unit_Attr");
    bed_.AddDialogRow("SlgBuildingBeastTrainingDialog", "SlgBuildingBeastTrainingDialog").Package = {"Slb_BeastTrain"};
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgBuildingBeastTrainingDialog>("SlgBuildingBeastTrainingDialog")});
    player::PlayerTestBed::LoadTexts(
        "SlgTrainingName,{0} {1}\nFormatTimeMinuteSecond,{0}m{1}s\n"
        "Training,Train\nLevelUp,Upgrade\n");
    using player::LoadCsvText;
    // Four heading lines (names, types and two more) come before the data row. That row makes
    // levels up to 5, with 5 units per training batch and 8 per upgrade batch; the two limits
    // differ so that a test can tell which one was used.
    LoadCsvText(config::CampTrainerLevelTable::Instance(),
                "Level,MaxSoldierLv,EachMaxSoldier,EachMaxUpgradeSoldier,MaxSoldier,MaxHelpCount\n"
                "int32,int32,int32,int32,int32,int32\na,b,c,d,e,f\n,,,,,\n1,5,5,8,100,1\n");
    // Level 6 lies above the trainer's top level of 5, so the table is longer than what can be
    // made. The cost lists are empty, so no materials stand in the way of a training.
    LoadCsvText(config::CampSoldierLevelTable::Instance(),
                "Level,Name,TrainCostSec,TrainCost,UpgradeCostSec,UpgradeCost\n"
                "int32,string,int32,list<int32>,int32,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                "1,B1,10,,10,\n2,B2,20,,20,\n3,B3,30,,30,\n4,B4,40,,40,\n5,B5,617,,50,\n6,B6,700,,60,\n");
    // A StartTime of 0 means that the building itself is not being upgraded.
    bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10501, "Level": 1, "StartTime": 0, "EndTime": 0,
        "Skin": 0, "OpenCampAttr": 0}]})");
    // The tips are shared by all tests, so leftovers must not be taken for a tip of this one.
    CampTestBed::Tips().clear();
  }
  // The dialog closes first and gets two frames to go, because the panel points into the trainer
  // table that is unloaded next. The beast caches are static and would otherwise carry over into
  // the next test.
  void TearDown() override {
    ui::UIHelper::CloseDialog("SlgBuildingBeastTrainingDialog", true);
    bed_.Loop().StepFrames(2);
    config::CampTrainerLevelTable::Instance().Unload();
    config::CampSoldierLevelTable::Instance().Unload();
    SlgBuildingHelper::ResetBeastCaches();
  }
  // Idle beasts of levels 2 and 5 by default.
  void Beasts(const std::string& idle = R"({"Lv": 2, "Count": 4}, {"Lv": 5, "Count": 3})") {
    // The same list is sent as idle and as owned beasts, so none are marching or injured. The cost
    // of 61.7 is the 617 s of level 5 divided by the efficiency of 10.
    bed_.Push("CampTrainerNotify",
              "{\"isInit\": true, \"info\": {\"TrainingEfficient\": 10, \"RealTrainingCost\": 61.7, "
              "\"SoldierList\": [" +
                  idle + "], \"AllSoldierList\": [" + idle + "]}}");
  }
  // The batch began at 9000, before the bed's clock of 10000, so it runs as long as end lies
  // ahead. done is the number of units already finished, and a value above 0 gives the dialog
  // something to receive. UpgradingSoldierLv is set just for upgrades.
  void Batch(std::int32_t lv, std::int64_t count, std::int64_t end, bool up, std::int64_t done = 0) {
    bed_.Push("CampTrainerTrainingNotify",
              "{\"TrainingSoldier\": {\"Lv\": " + std::to_string(lv) + ", \"Count\": " + std::to_string(count) +
                  "}, \"TrainedSoldier\": {\"Lv\": " + std::to_string(lv) + ", \"Count\": " + std::to_string(done) +
                  "}, \"StartTime\": 9000, \"EndTime\": " + std::to_string(end) + ", \"IsUp\": " + (up ? "true" : "false") +
                  ", \"UpgradingSoldierLv\": " + std::to_string(up ? lv : 0) +
                  ", \"NextTrainPassedTime\": 0, \"IsHelped\": false, \"SpeedUpSecond\": 0}");
  }
  // Returns null if the dialog or its training panel is missing, so a caller's ASSERT_NE stops the
  // test before the panel is used.
  std::shared_ptr<SlgBuildingBeastTrainingDialog> Open() {
    auto task = CampDialogs::Open("SlgBuildingBeastTrainingDialog", 10501);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    auto d = task.IsCompleted() ? std::dynamic_pointer_cast<SlgBuildingBeastTrainingDialog>(task.Result()) : nullptr;
    if (d) {
      EXPECT_NE(d->_train, nullptr);
    }
    return d && d->_train ? d : nullptr;
  }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }
  // An empty string stands for no tip, which lets a test expect silence by comparing with "".
  std::string LastTip() { return CampTestBed::Tips().empty() ? std::string() : CampTestBed::Tips().back(); }

  CampTestBed bed_;
};

// Without a clan to ask for help, the speed-up button of a running batch opens the item speed-up
// of the batch's level; with no batch running it does nothing.
TEST_F(BeastTrainScreenTest, TheSpeedUpButtonOfARunningBatchOpensTheItemSpeedUp) {
  CampTestBed::AddPackageFile("CampBuildingsScreens.json");
  bed_.AddDialogRow("SlgItemSpeedDetailDialog", "SlgItemSpeedDetailDialog").Package = {"CampBuildingsScreens"};
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog")});
  // Looks the dialog up anew each time and keeps no reference, so it gives null once the dialog is
  // closed.
  auto speedUp = [] { return ui::UIHelper::GetDialog<SlgItemSpeedDetailDialog>(); };
  Beasts();
  {
    // The inner block lets go of the first dialog before a batch is pushed and the dialog is
    // opened again.
    auto idle = Open();
    ASSERT_NE(idle, nullptr);
    Tap(idle->_train->_speedUpBtn);
    bed_.Loop().StepFrames(3);
    EXPECT_EQ(speedUp(), nullptr) << "no batch runs";
    ui::UIHelper::CloseDialog("SlgBuildingBeastTrainingDialog", true);
    bed_.Loop().StepFrames(2);
  }
  // Three units of level 2 in training, ending 10000 s after the bed's clock.
  Batch(2, 3, 20000, false);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_train->_type->SelectedIndex(), 3);
  Tap(d->_train->_speedUpBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return speedUp() != nullptr; }));
  // TearDown closes just the training dialog, so this one has to be closed here.
  ui::UIHelper::CloseDialog("SlgItemSpeedDetailDialog", true);
  bed_.Loop().StepFrames(2);
}

// Level 3 must win over level 5, which would be selected if no batch ran.
TEST_F(BeastTrainScreenTest, EnteringDuringAnUpgradeFollowsItsLevel) {
  Beasts();
  Batch(3, 2, 20000, true);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  BeastTrainPanel& p = *d->_train;
  EXPECT_EQ(p.selectLv, 3);
  EXPECT_EQ(p.traingState, BeastTrainPanel::TraingState::levelUp);
  // No clan, so no help: the speed-up page.
  EXPECT_EQ(p._type->SelectedIndex(), 3);
  EXPECT_EQ(p._progress->SelectedIndex(), 1);
  EXPECT_EQ(p._trainingName->Text(), "3 升级");
  EXPECT_EQ(p._trainingNum->Text(), "2");
  // 8 is EachMaxUpgradeSoldier; a training batch would show 5.
  EXPECT_EQ(p._trainingMax->Text(), "/8");
  // The batch has no finished unit, so opening asks for nothing.
  EXPECT_TRUE(bed_.Sent<Req>("CampTrainerRequest").empty());
}

TEST_F(BeastTrainScreenTest, WithoutABatchTheTopLevelIsTrainedAtTheChosenCountsTime) {
  Beasts();
  auto d = Open();
  ASSERT_NE(d, nullptr);
  BeastTrainPanel& p = *d->_train;
  EXPECT_EQ(p.selectLv, 5);
  EXPECT_EQ(p._type->SelectedIndex(), 1);
  EXPECT_EQ(p._progress->SelectedIndex(), 0);
  EXPECT_EQ(p._trainBtn->Title(), "Train");
  // 5 units at 61.7 s: 308.5 s, shown as 308 s.
  ASSERT_EQ(p._slider->GetNum(), 5);
  // 308 s is 5 times 60 plus 8.
  EXPECT_EQ(p._costTime->_time->Text(), "5m8s");
  Tap(p._trainBtn);
  ASSERT_TRUE(bed_.WaitFor("CampTrainerRequest", 1));
  const Req sent = bed_.Sent<Req>("CampTrainerRequest")[0];
  EXPECT_EQ(sent.reqType, pbproto::CampTrainerRequestType::CampTrainerReqTrain);
  EXPECT_EQ(sent.TrainType, pbproto::CampTrainerRequestTrainType::CampTrainerRequestTrainTypeTrain);
  EXPECT_EQ(sent.SoldierLv, 5);
  EXPECT_EQ(sent.Count, 5);
  // No notify was pushed after the tap, so the panel itself moved to this state.
  EXPECT_EQ(p.traingState, BeastTrainPanel::TraingState::traning);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(LastTip(), "TrainingStart");
}

// A training addition that no count holds adds nothing to the batch limit shown.
TEST_F(BeastTrainScreenTest, AnAdditionNoCountHoldsLeavesTheBatchLimit) {
  Beasts();
  Batch(5, 2, 20000, false);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  BeastTrainPanel& p = *d->_train;
  ASSERT_EQ(p.traingState, BeastTrainPanel::TraingState::traning);
  // Taken before the addition arrives, so the check compares with the panel's own text and not
  // with a fixed number.
  const std::string plain = p._trainingMax->Text();
  // 1e300 is far beyond the largest 64-bit integer, about 9.2e18, so it cannot be turned into a
  // count.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 672, "additionID": 0, "value": 1e300}]})");
  bed_.Loop().StepFrames(2);
  p.Refresh();
  EXPECT_EQ(p._trainingMax->Text(), plain);
}

TEST_F(BeastTrainScreenTest, RefusedChoicesNameTheirReasonAndSendNothing) {
  Beasts();
  auto d = Open();
  ASSERT_NE(d, nullptr);
  BeastTrainPanel& p = *d->_train;
  using S = BeastTrainPanel::TraingState;
  struct Case {
    S state;
    std::int32_t followed;
    std::int32_t select;
    const char* tip;
  };
  const std::vector<Case> cases = {
      {S::traning, 5, 2, "SlgIsTraining"},      // an upgrade while a training is followed
      {S::levelUp, 4, 2, "SlgIsOtherLevelUp"},  // an upgrade of another level
      {S::levelUp, 2, 5, "SlgIsLevelUp"},       // a training while an upgrade is followed
      {S::levelUp, 1, 1, "SlgTrainingMax"},     // the followed level's batch limit is used up
      {S::none, 0, 1, ""},                      // an upgrade without idle beasts: nothing
  };
  // The fields are set directly, so a row does not depend on the one before it. Refresh brings the
  // button and slider in line, and the tips are cleared so that an earlier refusal cannot pass for
  // this one.
  for (const Case& c : cases) {
    p.traingState = c.state;
    p.traingLv = c.followed;
    p.selectLv = c.select;
    p.Refresh();
    CampTestBed::Tips().clear();
    Tap(p._trainBtn);
    bed_.Loop().StepFrames(2);
    EXPECT_EQ(LastTip(), c.tip) << c.select;
  }
  // A lower level without idle beasts cannot be picked; the selection stays.
  p.traingState = S::none;
  p.traingLv = 0;
  p.selectLv = 5;
  p.Refresh();
  CampTestBed::Tips().clear();
  // Child 0 is level 1, and Beasts gave idle units to levels 2 and 5 only.
  Tap(p._soldierList->GetChildAt(0));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(LastTip(), "SlgNotCanTraining");
  EXPECT_EQ(p.selectLv, 5);
  // Level 2 has idle beasts: it opens in upgrade mode.
  Tap(p._soldierList->GetChildAt(1));
  EXPECT_EQ(p.selectLv, 2);
  EXPECT_EQ(p._trainBtn->Title(), "Upgrade");
  // The bed keeps the requests since the start of the test, so this covers all the taps above.
  EXPECT_TRUE(bed_.Sent<Req>("CampTrainerRequest").empty());
}

TEST_F(BeastTrainScreenTest, FinishedUnitsAreReceivedOnEntryAndASecondAfterTheBatchEnds) {
  Beasts();
  // One unit is already finished, which is what makes the dialog ask for it on entry.
  Batch(5, 2, 20000, false, 1);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(bed_.WaitFor("CampTrainerRequest", 1));
  EXPECT_EQ(bed_.Sent<Req>("CampTrainerRequest")[0].reqType, pbproto::CampTrainerRequestType::CampTrainerReqReceive);
  bed_.Loop().StepFrames(3);
  // Once per entry.
  EXPECT_EQ(bed_.Sent<Req>("CampTrainerRequest").size(), 1u);

  // The followed batch ends 60 s from now (the bed's clock runs on with the frames); once it has
  // ended, the dialog closes during the one-second wait and the receive still goes out.
  const std::int64_t batchEnd = net::ServerTimeHelper::unixTime() + 60;
  // No unit is finished in this batch, so a second request can come only from its end.
  Batch(5, 2, batchEnd, false, 0);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(bed_.Sent<Req>("CampTrainerRequest").size(), 1u);
  bed_.SetNow(batchEnd);
  // These frames let the panel notice the end and begin its wait. The dialog must not close before
  // that.
  bed_.Loop().StepFrames(2);
  ui::UIHelper::CloseDialog("SlgBuildingBeastTrainingDialog", true);
  // Drops the test's own reference; otherwise the dialog would stay alive and the wait would not
  // be tested without it.
  d.reset();
  // The count includes the request sent on entry, so 2 means one new request.
  ASSERT_TRUE(bed_.WaitFor("CampTrainerRequest", 2));
  EXPECT_EQ(bed_.Sent<Req>("CampTrainerRequest")[1].reqType, pbproto::CampTrainerRequestType::CampTrainerReqReceive);
}

}  // namespace beast_train_screen_test
}  // namespace camp
