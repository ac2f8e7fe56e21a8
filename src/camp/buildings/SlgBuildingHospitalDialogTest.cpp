/*
 * Drives the hospital screen through the test bed the way a player and the server would. Server
 * state arrives as pushed JSON notifies, taps go to the bound buttons, and the loop is stepped so
 * that deferred redraws happen before the widgets are read. The chosen beasts are not kept in the
 * dialog but in SlgBuildingHelper, which the cells, the popup, the all button and the cure button
 * share. What leaves the client is checked through the messages the bed recorded as sent.
 */
#include "camp/buildings/SlgBuildingHospitalDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/BeastItem.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/ItemTable.h"
#include "config/rules/Camp.h"
#include "data/params/CampBuildings.h"
#include "net/messages/camphospital.pb.h"
#include "net/messages/help.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/IntSlider.h"
#include "widget/UnitConsumeAsset.h"

namespace camp {
namespace hospital_screen_test {

// The hospital 10601 at level 1 (room for 100) with beast levels 1 to 3 healed with item 501.
class HospitalScreenTest : public ::testing::Test {
 protected:
  // The items and the dialog type must be registered and the dialog rows added before a test opens
  // the screen. In each CSV text the first line names the columns, the second gives their types,
  // two more lines follow, and the data starts at the fifth.
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.SetNow(10000);
    CampTestBed::AddPackageFile("Slb_Hospital.json");
    HospitalItem::Register("ui://Slb_Hospital/Unit_HurtBeast");
    HospitalPopUp::Register("ui://Slb_Hospital/Unit_Treat");
    UnitSlgCostTime::Register("ui://Slb_Hospital/Unit_CostTime");
    bed_.AddDialogRow("SlgBuildingHospitalDialog", "SlgBuildingHospitalDialog").Package = {"Slb_Hospital"};
    bed_.AddDialogRow("ItemSourceDialog", "Tip");
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgBuildingHospitalDialog>("SlgBuildingHospitalDialog")});
    player::PlayerTestBed::LoadTexts(
        "CampHospitalImmediateHealCD,Ready in {0} h {1} min\n"
        "LastHelpedTimes,Helped {0}/{1}\n");
    player::LoadCsvText(config::CampHospitalLevelTable::Instance(), "Level,Capacity\nint32,int32\na,b\n,\n1,100\n");
    // HealCost is an item id and the amount for one beast: curing 5 Wolves takes 5 x 3 = 15 of
    // item 501, and 3 Bears take 3 x 2 = 6.
    player::LoadCsvText(config::CampSoldierLevelTable::Instance(),
                        "Level,Name,HealCostSec,HealCost,QuaId\nint32,string,int32,list<int32>,int32\na,b,c,d,e\n,,,,\n"
                        "1,Pup,10,\"501,7\",0\n2,Wolf,10,\"501,3\",1\n3,Bear,100,\"501,2\",2\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,ItemType,string\na,b,c\n,,\n501,1,ui://icons/herb\n");
    // The parameters are static and outlive the test, so their values are kept here and put back
    // in TearDown.
    savedTreat_ = config::ParameterTable::HelpTreatTimes;
    savedCd_ = config::ParameterTable::CampHospitalImmediateHealCDHour;
    config::ParameterTable::CampHospitalImmediateHealCDHour = 2;
    bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10601, "Level": 1, "StartTime": 0, "EndTime": 0,
        "Skin": 0, "OpenCampAttr": 0}]})");
    // Tests read the newest tip, so whatever the set-up raised is dropped first.
    CampTestBed::Tips().clear();
  }
  // The dialogs are closed and two frames run while the tables are still loaded; unloading first
  // would leave an open screen to refresh without its rows.
  void TearDown() override {
    for (const char* name : {"SlgBuildingHospitalDialog", "ItemSourceDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    config::CampHospitalLevelTable::Instance().Unload();
    config::CampSoldierLevelTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    config::ParameterTable::HelpTreatTimes = savedTreat_;
    config::ParameterTable::CampHospitalImmediateHealCDHour = savedCd_;
  }
  // Pushes the hospital's whole state. Both lists are JSON objects joined by commas without the
  // brackets, and an empty string gives an empty list. The times are in seconds on the same clock
  // as SetNow.
  void Cure(const std::string& injured, const std::string& healing, std::int64_t start, std::int64_t end) {
    bed_.Push("CampHospitalNotify", "{\"isInit\": true, \"Soldier\": [" + injured + "], \"HealingSoldier\": [" + healing +
                                        "], \"StartTime\": " + std::to_string(start) +
                                        ", \"LastHealTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
                                        ", \"SpeedUpSecond\": 0}");
  }
  // Opens the screen by id and runs one more frame after the task completes. Gives null when the
  // task did not finish or the dialog is of another type, so callers assert on the result before
  // using it.
  std::shared_ptr<SlgBuildingHospitalDialog> Open() {
    auto task = CampDialogs::Open("SlgBuildingHospitalDialog", 10601);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? std::dynamic_pointer_cast<SlgBuildingHospitalDialog>(task.Result()) : nullptr;
  }
  // Null when the child is not a HospitalItem.
  static HospitalItem* Cell(platform::GList* list, int i) { return dynamic_cast<HospitalItem*>(list->GetChildAt(i)); }
  static void Tap(platform::GObject* b) { ui::testkit::Tap(b); }

  CampTestBed bed_;
  std::int32_t savedTreat_ = 0;
  std::int32_t savedCd_ = 0;
};

// The hospital's HUD and the event feed open the screen without an id: it is the hospital's own.
TEST_F(HospitalScreenTest, OpenedWithoutAnIdItShowsTheHospital) {
  auto task = ui::UIHelper::OpenDialog<SlgBuildingHospitalDialog>("SlgBuildingHospitalDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  bed_.Loop().StepFrames(1);
  auto d = task.Result();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->SlgBuildingId, data::ClientParameterFields::SlgHospitalId);
  ASSERT_NE(d->_name, nullptr);
  EXPECT_EQ(d->_name->Text(), "Hospital");
}

// Follows one selection from the popup into the helper and back into the cells: 10 Pups and 4
// Bears are injured and no cure runs.
TEST_F(HospitalScreenTest, TheSelectionFollowsTheCellsPopupAndTheAllButton) {
  Cure(R"({"Lv": 1, "Count": 10}, {"Lv": 3, "Count": 4})", "", 0, 0);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_injuredList->NumChildren(), 2);
  EXPECT_EQ(d->_noInjured->SelectedIndex(), 0);
  // The pages of _btnState across these tests: 3 with nothing selected, 0 with a selection, 1
  // while a cure runs and help can be asked, 2 when the help is used up.
  EXPECT_EQ(d->_btnState->SelectedIndex(), 3);
  EXPECT_EQ(d->_noCure->SelectedIndex(), 1);
  EXPECT_EQ(Cell(d->_injuredList, 0)->_soldier->_num1->Text(), "10");

  // A tap on the Bear cell opens the popup at the cell; the slider's choice becomes the selection
  // when the popup hides, and its cost is the table's.
  HospitalItem* bear = Cell(d->_injuredList, 1);
  EXPECT_TRUE(bear->_click->FireClick());
  ASSERT_TRUE(d->_selectPopUp->Visible());
  EXPECT_LE(d->_selectPopUp->X(), 260.0f);
  EXPECT_EQ(d->_selectPopUp->_barNum->Text(), "0/4");
  // Dragging changes only the popup's own figures; 3 Bears at 2 herbs each cost 6.
  d->_selectPopUp->_slider->_bar->Drag(3);
  EXPECT_EQ(d->_selectPopUp->_barNum->Text(), "3/4");
  EXPECT_EQ(d->_selectPopUp->_cost->_title->Text(), "6");
  d->_selectPopUp->OnHide();
  // The redraw after a selection change is deferred, so frames must pass before the cells and the
  // total are read.
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(SlgBuildingHelper::GetHospitalSelectNum(3), 3);
  EXPECT_EQ(d->_selectNum->Text(), "3");
  EXPECT_EQ(d->_btnState->SelectedIndex(), 0);
  EXPECT_EQ(Cell(d->_injuredList, 1)->_reduce->SelectedIndex(), 1);
  // With nothing selected a cell shows its injured count, as the Pup cell's 10 did; with a
  // selection it shows the chosen number, here 3 of the 4.
  EXPECT_EQ(Cell(d->_injuredList, 1)->_soldier->_num1->Text(), "3");

  // The reduce button takes one away.
  Tap(Cell(d->_injuredList, 1)->_btnReduce);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(SlgBuildingHelper::GetHospitalSelectNum(3), 2);

  // "All" with a partial selection clears it; pressed again it selects everything.
  Tap(d->_btnAll);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(SlgBuildingHelper::GetHospitalSelectTotalNum(), 0);
  EXPECT_EQ(d->_isAllSelect->SelectedIndex(), 0);
  Tap(d->_btnAll);
  bed_.Loop().StepFrames(2);
  // All of both levels: 10 + 4 = 14.
  EXPECT_EQ(SlgBuildingHelper::GetHospitalSelectTotalNum(), 14);
  EXPECT_EQ(d->_isAllSelect->SelectedIndex(), 1);
}

TEST_F(HospitalScreenTest, ACureIsPaidOrSentToTheItemSourceAndAPassedEndCollectsOnce) {
  Cure(R"({"Lv": 2, "Count": 5})", "", 0, 0);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // The selection is written straight into the helper, past the popup, so the screen has to be
  // told to redraw through SetHospitalDirty.
  SlgBuildingHelper::SetHospitalSelectNum(2, 5);
  SlgBuildingHelper::SetHospitalDirty();
  bed_.Loop().StepFrames(2);
  // 15 of item 501 needed, none held: the item's source, no request.
  Tap(d->_btnCure);
  // The result of the wait is not used; the check below reports a dialog that never came.
  bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); },
                        std::chrono::milliseconds(500));
  EXPECT_TRUE(ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"));
  EXPECT_TRUE(bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest").empty());
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);

  // With the items the cure goes out and the selection is reset.
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i501", "ItemID": 501, "Num": 20, "IsNew": false}]})");
  Tap(d->_btnCure);
  ASSERT_TRUE(bed_.WaitFor("CampHospitalRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest")[0].reqType,
            pbproto::CampHospitalRequestType::CampHospitalReqHeal);
  // The reset comes with the sending; no server answer has been pushed yet.
  EXPECT_EQ(SlgBuildingHelper::GetHospitalSelectTotalNum(), 0);
  bed_.Loop().StepFrames(3);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  // No text is loaded for this key, so the tip shows the key itself.
  EXPECT_EQ(CampTestBed::Tips().back(), "HospitalFastTip");

  // The cure runs until 10100; past its end one collect goes out and the cure list empties.
  Cure("", R"({"Lv": 2, "Count": 5})", 9900, 10100);
  EXPECT_EQ(d->_cureList->NumItems(), 1);
  bed_.SetNow(10200);
  bed_.Loop().StepFrames(5);
  // The count covers all hospital requests so far: the heal above and the collect.
  ASSERT_TRUE(bed_.WaitFor("CampHospitalRequest", 2));
  // Extra frames give a second collect time to appear, which the exact size of 2 would then catch.
  bed_.Loop().StepFrames(5);
  const auto sent = bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].reqType, pbproto::CampHospitalRequestType::CampHospitalReqReceive);
  // The list empties without a further notify from the server.
  EXPECT_EQ(d->_cureList->NumItems(), 0);
}

// The cure list's cells count down the cured soldiers entry by entry: counts as large as the
// server's field holds are taken off held at the end of the range instead of overflowing.
TEST_F(HospitalScreenTest, TheCureCellsHoldTheServersExtremeCounts) {
  // Each of the two big counts is already the largest 64-bit value, so any plain sum with another
  // entry would overflow. Level 1 comes twice on purpose: entries are not merged by level, and
  // three cells remain.
  Cure("", R"({"Lv": 1, "Count": 9223372036854775807}, {"Lv": 2, "Count": 9223372036854775807}, {"Lv": 1, "Count": 5})", 9900,
       20000);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(d->_cureList->NumItems(), 3);
}

// The cure button's action depends on the page: with a cure running and help left, the tap sends a
// help request instead of a heal.
TEST_F(HospitalScreenTest, TheButtonPageAsksForHelpThenSpeedsUp) {
  config::ParameterTable::HelpTreatTimes = 2;
  int helped = 0;
  CampServices::Get().hadFriendOrClan = [] { return true; };
  CampServices::Get().helpedTimes = [&](pbproto::HelpType) { return helped; };
  Cure("", R"({"Lv": 1, "Count": 5})", 9900, 20000);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_btnState->SelectedIndex(), 1);
  EXPECT_EQ(d->_helpTime->Text(), "Helped 0/2");
  Tap(d->_btnCure);
  ASSERT_TRUE(bed_.WaitFor("HelpRequest", 1));
  const auto help = bed_.Sent<pbproto::HelpRequest>("HelpRequest");
  // The help request carries the camp id of the hospital.
  EXPECT_EQ(help[0].ID, 10601);
  EXPECT_EQ(help[0].Type, pbproto::HelpType::HelpHospital);
  // No help left: the speed-up page.
  helped = 2;
  // The counter is a plain local, so the screen gets no notice of its change; marking the hospital
  // dirty brings the redraw that reads it.
  SlgBuildingHelper::SetHospitalDirty();
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_btnState->SelectedIndex(), 2);
}

// The instant cure needs the addition to be visible and a passed cool-down to be sent; no beast
// has to be selected for it.
TEST_F(HospitalScreenTest, TheInstantCureWaitsForItsCooldownAndNamesTheHoursAndMinutesLeft) {
  Cure(R"({"Lv": 1, "Count": 5})", "", 0, 0);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // Without the addition the button is hidden.
  EXPECT_FALSE(d->_btnCureFast->Visible());
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 699, "additionID": 0, "value": 1}]})");
  // Last used at 9030, 970 s ago (the clock runs on a little); the cool-down is 2 h: 1 h 43 min left.
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 166, "SubType": 0, "Value": 9030}]})");
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(d->_btnCureFast->Visible());
  EXPECT_TRUE(d->_btnCureFast->Grayed());
  // The bar holds the seconds gone since the last use, not those left. The tolerance allows for
  // the running clock.
  EXPECT_NEAR(d->_cureFastBar->Value(), 970, 40);
  // A grayed button still takes the tap and answers with the time left: 7200 - 970 = 6230 s, which
  // is 1 h 43 min with the spare seconds dropped.
  Tap(d->_btnCureFast);
  bed_.Loop().StepFrames(3);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "Ready in 1 h 43 min");
  EXPECT_TRUE(bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest").empty());
  // 9030 + 7200 = 16230 is the first second after the cool-down. No frame runs before the tap, so
  // the tap itself must read the clock.
  bed_.SetNow(16230);
  Tap(d->_btnCureFast);
  ASSERT_TRUE(bed_.WaitFor("CampHospitalRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest")[0].reqType,
            pbproto::CampHospitalRequestType::CampHospitalReqImmediateHeal);
}

}  // namespace hospital_screen_test
}  // namespace camp
