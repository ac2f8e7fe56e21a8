/*
 * Drives the builder, trainer and waiting rows, the countdown units and the prompt bubble without
 * any real layout: the fixture describes bare components in a "CampTest" package, and the widgets
 * bind to their controllers and children by name. Login comes first, then the descriptions, then
 * the row registrations, and a test creates its widgets after that. Time is a number set on the
 * bed, so a test moves the clock, calls the widget's assign, refresh or update step, and reads the
 * page and fields it left. Work put off to later frames, such as tips, dialogs and requests, needs
 * the bed's loop to be stepped before it can be checked.
 */
#include "camp/base/SlgWorkingUnits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/base/SlgOpWorkItems.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademySkillTable.h"
#include "net/messages/camp.pb.h"
#include "net/messages/help.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {
namespace working_units_test {

// Describes one child by the name a widget binds it with; both strings are taken by value so that
// they can be moved into the description.
platform::ObjectDesc WuNode(std::string name, std::string type = "component") {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// The login snapshot: builder 1 upgrades camp 10201 (level 1, 100 to 200; its next level's row
// says 10 s), builder 2 is idle, builder 3 locked; the city's efficiency is 1.
class WorkingUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc row;
    // The rows are checked against pages 0, 1 and 2 of "state", so all three have to exist here
    // for a selection to take effect.
    row.controllers = {{"state", {"0", "1", "2"}}, {"select", {"0", "1"}}};
    row.children = {WuNode("time", "text"), WuNode("bar", "progress")};
    pkg->AddComponentDesc("WorkRow", row);
    pkg->AddComponentDesc("TrainRow", row);
    platform::ObjectDesc wait;
    wait.controllers = {{"state", {"0", "1"}}};
    pkg->AddComponentDesc("WaitRow", wait);
    platform::ObjectDesc unit;
    // The order of the names fixes the indexes the tests compare with: help is 0, speed is 1 and
    // free is 2.
    unit.controllers = {{"state", {"help", "speed", "free"}}};
    unit.children = {WuNode("time", "text"), WuNode("bar", "progress"), WuNode("click", "button"), WuNode("icon", "loader")};
    pkg->AddComponentDesc("WorkUnit", unit);
    platform::ObjectDesc bubble;
    bubble.controllers = {{"num", {"0", "1"}}};
    bubble.children = {WuNode("bar", "progress"), WuNode("bubbleIcon", "loader"), WuNode("bubbleNum", "text")};
    pkg->AddComponentDesc("Bubble", bubble);
    // Registration ties a component's url to its row class. It has to come before the first
    // creation, since Row casts the created object to that class.
    SlgOpWorkItem::Register("ui://CampTest/WorkRow");
    SlgOpTraingItem::Register("ui://CampTest/TrainRow");
    SlgOpWaitWorkItem::Register("ui://CampTest/WaitRow");
  }
  // The factory's registrations are shared by the whole process, so they are dropped after each
  // test and made again by the next SetUp.
  void TearDown() override { platform::UIObjectFactory::Clear(); }

  // Answers null when the created object is not a T, which is why the first test asserts the row
  // before using it.
  template <class T>
  std::shared_ptr<T> Row(const char* name) {
    return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("CampTest", name));
  }
  // The widget is built over a raw component pointer, so the fixture keeps the component alive in
  // unitCom_. A second call replaces that component, so a test should be done with its first unit
  // before it asks for another.
  template <class W>
  std::shared_ptr<W> Unit() {
    unitCom_ = platform::UIPackage::CreateObject("CampTest", "WorkUnit");
    return ui::UIObjectWrap<platform::GComponent>::Create<W>(unitCom_.get());
  }
  // Pushes one addition under ID 0. The value goes through std::to_string and so has six decimals:
  // 60 is sent as 60.000000.
  void Addition(int type, double value) {
    bed_.Push("AdditionNotify", "{\"isInit\": true, \"infoList\": [{\"additionType\": " + std::to_string(type) +
                                    ", \"additionID\": 0, \"value\": " + std::to_string(value) + "}]}");
  }

  CampTestBed bed_;
  // Declared after the bed so that it is destroyed before it: members go in reverse order, and the
  // component is released while the bed still stands.
  std::shared_ptr<platform::GObject> unitCom_;
};

TEST_F(WorkingUnitsTest, BuilderRowsShowIdleRunningAndAssignedAndMeasureTheTablesTime) {
  auto row = Row<SlgOpWorkItem>("WorkRow");
  ASSERT_TRUE(row);
  struct Case {
    std::int32_t queue;
    std::int64_t now;
    int page;
    bool timeShown;
    bool barShown;
  };
  // One row serves all four cases, so each also proves that Assign clears what the one before
  // drew. Idle builder 2 and the unknown queue 9 both give page 0; builder 1 has 5 s left at 195
  // and counts down on page 1; at 250 its end of 200 has passed, which gives page 2 with the bar
  // but no time.
  for (const Case& c : {Case{2, 150, 0, false, false}, Case{9, 150, 0, false, false}, Case{1, 195, 1, true, true},
                        Case{1, 250, 2, false, true}}) {
    bed_.SetNow(c.now);
    row->Assign(c.queue);
    EXPECT_EQ(row->_state->SelectedIndex(), c.page) << c.queue << " at " << c.now;
    EXPECT_EQ(row->_timeField->Visible(), c.timeShown) << c.queue << " at " << c.now;
    EXPECT_EQ(row->_bar->Visible(), c.barShown) << c.queue << " at " << c.now;
  }
  // 5 s left of the table's 10 s: half full, although the upgrade itself took 100 s.
  bed_.SetNow(195);
  row->Assign(1);
  row->OnUpdate();
  // The fill is 1 - 5 / 10 = 0.5; measured on the upgrade's own 100 s it would be 0.95.
  EXPECT_DOUBLE_EQ(row->_bar->Value(), 0.5);
  EXPECT_DOUBLE_EQ(SlgOpFill(200, 195, 0), 1.0);  // a job of no duration is full
}

TEST_F(WorkingUnitsTest, ABuilderRowReReadsItsSlotASecondAfterTheCountdownEnds) {
  auto row = Row<SlgOpWorkItem>("WorkRow");
  bed_.SetNow(199);
  row->Assign(1);
  ASSERT_EQ(row->_state->SelectedIndex(), 1);
  bed_.SetNow(201);
  row->OnUpdate();  // the countdown ends here
  // 30 frames are still short of the delay, so the page must not have changed yet; the 40 that
  // follow bring the total to 70 and pass it.
  bed_.Loop().StepFrames(30);
  EXPECT_EQ(row->_state->SelectedIndex(), 1);
  bed_.Loop().StepFrames(40);
  // The record still names the building: page 2, countdown hidden, bar shown.
  EXPECT_EQ(row->_state->SelectedIndex(), 2);
  EXPECT_FALSE(row->_timeField->Visible());
  EXPECT_TRUE(row->_bar->Visible());

  // A row that goes before its finish step leaves nothing behind.
  auto gone = Row<SlgOpWorkItem>("WorkRow");
  bed_.SetNow(199);
  gone->Assign(1);
  bed_.SetNow(201);
  gone->OnUpdate();
  // The finish step is already pending when the row is disposed and released. Stepping 70 frames
  // runs past its due time, so a callback that still used the row would touch a dead object here.
  gone->Dispose();
  gone.reset();
  bed_.Loop().StepFrames(70);
}

TEST_F(WorkingUnitsTest, EmptySlotsShowTheirTipAndATrainerOfLevelZeroHidesItsRow) {
  auto row = Row<SlgOpWorkItem>("WorkRow");
  row->FireClick();  // never assigned: nothing
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(CampTestBed::Tips().empty());
  row->Assign(2);
  row->FireClick();
  auto wait = Row<SlgOpWaitWorkItem>("WaitRow");
  // A record that names no camp is an empty waiting slot, shown on page 0; setting a CampId turns
  // the same row to page 1.
  pbproto::CampBuildQueue empty;
  wait->Assign(&empty);
  EXPECT_EQ(wait->_state->SelectedIndex(), 0);
  wait->FireClick();
  bed_.Loop().StepFrames(3);
  // The tips are compared as a whole list, which checks their order and also that each tap raised
  // exactly one.
  EXPECT_EQ(CampTestBed::Tips(), (std::vector<std::string>{"SlgQueueEmptyTip", "SlgWaitQueueEmptyTip"}));
  pbproto::CampBuildQueue waiting;
  waiting.CampId = 10301;
  wait->Assign(&waiting);
  EXPECT_EQ(wait->_state->SelectedIndex(), 1);
  {
    // The row's record lives in the area's list, which the next refresh replaces: a tap after
    // that reads what the row drew (AddressSanitizer shows a read of the freed record).
    auto list = std::make_unique<std::vector<pbproto::CampBuildQueue>>(1);
    list->front().CampId = 0;
    wait->Assign(&list->front());
    // Frees the record between Assign and the tap, so the row has to answer from what it kept when
    // it was drawn.
    list.reset();
    CampTestBed::Tips().clear();
    wait->FireClick();
    bed_.Loop().StepFrames(3);
    EXPECT_EQ(CampTestBed::Tips(), (std::vector<std::string>{"SlgWaitQueueEmptyTip"}));
  }

  auto train = Row<SlgOpTraingItem>("TrainRow");
  train->Assign();
  EXPECT_FALSE(train->Visible());
}

TEST_F(WorkingUnitsTest, CommonUnitFinishedAtOnceFormatsByDayAndAsksTheOwnersCallbacks) {
  auto unit = Unit<SlgCommonWorkingUnit>();
  bed_.SetNow(1000);
  int ended = 0, helped = 0, sped = 0;
  unit->SetDownTimeEndAction([&] { ++ended; });
  unit->SetAskHelpAction([&] { ++helped; });
  unit->SetAskSpeedAction([&] { ++sped; });
  // The end, 900, already lies behind the clock's 1000, so the unit finishes inside Assign. The
  // bar shows the duration plus the overrun: 300 + 1000 - 900 = 400.
  unit->Assign(900, 300);
  EXPECT_TRUE(unit->_downTimeFinish);
  EXPECT_DOUBLE_EQ(unit->_bar->Value(), 300 + 1000 - 900);
  bed_.SetNow(2000);
  unit->ListenUpdate();
  // A unit that still ticked would show 300 + 2000 - 900 = 1400 at this clock.
  EXPECT_DOUBLE_EQ(unit->_bar->Value(), 400);  // no more ticks
  // A countdown that was over when it was assigned does not report its end; the callback belongs
  // to one that runs out during an update, as at the end of this test.
  EXPECT_EQ(ended, 0);

  unit->SetIsBaseFormat();
  // 86399 s is one second less than a day and keeps the clock form; one second more switches to
  // days, hours and minutes.
  unit->Assign(2000 + 86399, 100000);
  EXPECT_EQ(unit->_timeField->Text(), "23:59:59");
  unit->Assign(2000 + 86400, 100000);
  EXPECT_EQ(unit->_timeField->Text(), "1天00时00分");

  EXPECT_EQ(unit->_state->SelectedIndex(), 1);  // no help check: speed up
  unit->_click->FireClick();
  unit->SetCheckHelpTimeAction([] { return true; });
  // Answers -1 for page 0 and leaves other pages as they are, so the help page chosen by Assign
  // meets a negative answer on the next update.
  unit->SetRefreshStateAction([](int page) { return page == 0 ? -1 : page; });
  unit->Assign(2010, 20);
  EXPECT_EQ(unit->_state->SelectedIndex(), 0);
  unit->ListenUpdate();  // a negative answer keeps the page
  EXPECT_EQ(unit->_state->SelectedIndex(), 0);
  // The page decides which callback a tap reaches: the earlier tap on page 1 counted as a
  // speed-up, this one on page 0 as a call for help.
  unit->_click->FireClick();
  EXPECT_EQ(helped, 1);
  EXPECT_EQ(sped, 1);
  // The clock stands exactly on the end, so zero seconds left already counts as finished.
  bed_.SetNow(2010);
  unit->ListenUpdate();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(unit->_downTimeFinish);
}

TEST_F(WorkingUnitsTest, UpgradeWidgetWithNobodyToAskSpeedsUpAndFinishesForFreeWhenTheAdditionCovers) {
  auto build = Unit<SlgUIBuildingWorkingItemBuild>();
  build->SetSlgBuildingId(10201);
  EXPECT_EQ(build->_icon->Url(), "ui://Slb_Common/icon_01");
  bed_.SetNow(150);
  build->Refresh();
  EXPECT_EQ(build->_researchUnixTime, 200);
  EXPECT_EQ(build->_durationTime, 10);
  EXPECT_EQ(build->_stateIndex, 1);  // no friend, no clan: never asks for help
  EXPECT_EQ(build->_state->SelectedIndex(), 1);
  build->Update();
  EXPECT_EQ(build->_state->SelectedIndex(), 1);

  Addition(430, 60);  // a free finish of 60 s, 50 s left
  // Update alone picks up the new addition, with no second Refresh: 50 s left fit into 60 s, so
  // the page turns from 1 to 2.
  build->Update();
  EXPECT_EQ(build->_state->SelectedIndex(), 2);
  build->_click->FireClick();
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 1));
  auto sent = bed_.Sent<pbproto::CampRequest>("CampRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<int>(sent[0].reqType), 3);
  EXPECT_EQ(sent[0].CampId, 10201);
  // The tap on the free page sends its request directly, and it spends no speed-up items.
  EXPECT_TRUE(sent[0].speedUpItemList.empty());

  bed_.SetNow(201);
  // No new building record is pushed here; passing the end at 200 is enough for Update to put the
  // end time back to -1.
  build->Update();
  EXPECT_EQ(build->_researchUnixTime, -1);
}

TEST_F(WorkingUnitsTest, ResearchWidgetWaitsForARunningResearchAndTheBubbleKeepsOutOfRangePages) {
  auto research = Unit<SlgUIBuildingWorkingItem>();
  research->Refresh();  // no research: nothing read
  EXPECT_EQ(research->_researchUnixTime, -1);
  EXPECT_TRUE(research->_icon->Url().empty());

  // The bubble wraps a raw pointer, so this local has to outlive it; being declared first, it is
  // destroyed last.
  auto com = platform::UIPackage::CreateObject("CampTest", "Bubble");
  auto bubble = ui::UIObjectWrap<platform::GComponent>::Create<SlgPromptBubble>(com.get());
  bubble->SetNumController(1);
  // The controller has pages 0 and 1, so -1 and 2 miss it on either side and page 1 stays
  // selected.
  bubble->SetNumController(-1);
  bubble->SetNumController(2);
  EXPECT_EQ(bubble->_num->SelectedIndex(), 1);
  bubble->SetMax(8);
  bubble->SetBarValue(3);
  bubble->SetNum("3");
  EXPECT_FLOAT_EQ(bubble->GetMax(), 8);
  EXPECT_EQ(bubble->_bubbleNum->Text(), "3");
}

// A running war-college research (talent 3 at level 1, its level 2 studied in 100 s at the
// college's rate 2): the research icon, the next level's study time as the bar's length, the
// seconds done on it; with nobody to ask a tap opens the item speed-up of the talent, with a
// friend to ask it shows the help tip and asks for help; once the research is over a tap does nothing.
TEST_F(WorkingUnitsTest, ResearchWidgetShowsTheRunningResearchAndItsTapSpeedsUpOrAsksForHelp) {
  player::LoadCsvText(
      config::CampAcademySkillTable::Instance(),
      "ID,Level,PreCampLv,PreSkillLv,Label,Line,Cost,CostTime,AdditionType,AdditionID,AdditionValue,CommandValue\n"
      "int32,int32,list<int32>,list<int32>,AcademySkillLabelType,int32,list<int64>,int32,AdditionType,int32,float,int32\n"
      "a,b,c,d,e,f,g,h,i,j,k,l\n,,,,,,,,,,,\n"
      "3,1,,,2,1,,60,0,0,0,5\n3,2,,,2,1,,100,0,0,0,5\n");
  player::LoadCsvText(config::CampAcademyLevelTable::Instance(), "Level,Efficient\nint32,float\na,b\n,\n1,2\n");
  // The tables and the friend callback are process-wide. A destructor resets them even when a
  // failed ASSERT leaves the test early, so later tests do not see them.
  struct Restore {
    ~Restore() {
      config::CampAcademySkillTable::Instance().Unload();
      config::CampAcademyLevelTable::Instance().Unload();
      CampServices::Get().hadFriend = nullptr;
    }
  } restore;
  CampTestBed::AddPackageFile("CampBuildingsScreens.json");
  bed_.AddDialogRow("SlgItemSpeedDetailDialog", "SlgItemSpeedDetailDialog").Package = {"CampBuildingsScreens"};
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog")});
  bed_.Push(
      "CampNotify",
      R"({"isInit": false, "infos": [{"CampId": 11001, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  // The talent stands at level 1, so the study under way is for level 2 and its cost is the 100 s
  // row, not the 60 s one.
  bed_.Push("CampAcademySkillNotify", R"({"isInit": true, "infoList": [{"Id": 3, "Level": 1}]})");
  bed_.SetNow(1000);
  bed_.Push("CampAcademyNotify", R"({"isInit": true, "info": {"LearningSkillId": 3, "CompleteTime": 1030}})");

  auto research = Unit<SlgUIBuildingWorkingItem>();
  research->Refresh();
  EXPECT_EQ(research->_icon->Url(), "ui://Slb_Common/icon_09");
  EXPECT_EQ(research->_talentId, 3);
  EXPECT_EQ(research->_researchUnixTime, 1030);
  // 100 s of study at rate 2 take 100 / 2 = 50 s.
  EXPECT_EQ(research->_durationTime, 50);
  EXPECT_EQ(research->_stateIndex, 1) << "no friend, no clan: nobody to ask";
  EXPECT_EQ(research->_state->SelectedIndex(), 1);
  EXPECT_DOUBLE_EQ(research->_bar->Max(), 50);
  research->ShowTime(0);
  EXPECT_DOUBLE_EQ(research->_bar->Value(), 20);  // 50 s of study, 30 s left
  EXPECT_EQ(research->_state->SelectedIndex(), 1) << "the research widget leaves its page alone";

  research->_click->FireClick();
  std::shared_ptr<SlgItemSpeedDetailDialog> speedUp;
  // The dialog does not open within the tap, so the loop is stepped until the lookup finds it.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (speedUp = ui::UIHelper::GetDialog<SlgItemSpeedDetailDialog>()) != nullptr; }));
  EXPECT_EQ(speedUp->_selectTalentId, 3);
  EXPECT_EQ(speedUp->_type, SpeedUpType::Academy);
  // Lets go of the test's own reference before closing, so that it does not keep the dialog alive.
  speedUp.reset();
  ui::UIHelper::CloseDialog("SlgItemSpeedDetailDialog", true);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(bed_.Sent<pbproto::HelpRequest>("HelpRequest").empty());

  CampServices::Get().hadFriend = [] { return true; };
  // The choice between help and speed-up is made again in Refresh, which is what lets the new
  // friend callback turn the state from 1 to 0.
  research->Refresh();
  EXPECT_EQ(research->_stateIndex, 0);
  research->_click->FireClick();
  ASSERT_TRUE(bed_.WaitFor("HelpRequest", 1));
  const auto asked = bed_.Sent<pbproto::HelpRequest>("HelpRequest");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].reqType, pbproto::HelpRequestType::HelpRequestHelped);
  EXPECT_EQ(asked[0].ID, 3);
  EXPECT_EQ(asked[0].Type, pbproto::HelpType::HelpAcademy);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !CampTestBed::Tips().empty(); }));
  EXPECT_EQ(CampTestBed::Tips().back(), "HelpSpeedTip");

  bed_.SetNow(1030);
  research->_click->FireClick();
  bed_.Loop().StepFrames(3);
  // The count is still the one request from before and no dialog is open, so the tap at the end
  // time took neither path.
  EXPECT_EQ(bed_.Sent<pbproto::HelpRequest>("HelpRequest").size(), 1u);
  EXPECT_EQ(ui::UIHelper::GetDialog<SlgItemSpeedDetailDialog>(), nullptr);
}

}  // namespace working_units_test
}  // namespace camp
