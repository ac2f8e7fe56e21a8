/*
 * Opens a TimeEffectDialog on a hand-built component and checks the texts and controller pages it
 * shows for upgrade, war college and hospital times. SetUp logs in, describes the component,
 * registers the dialog and steps the loop until it is open; the tests then call Assign or
 * AssignByHospital and read the three value fields through V. Bonuses reach the dialog as pushed
 * AdditionNotify messages, so a push has to come before the Assign that should see it.
 */
#include "camp/buildings/TimeEffectDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/buildings/SlgBMainCityData.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampAcademyLevelTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {
namespace {

platform::ObjectDesc Text(std::string name) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = "text";
  return d;
}

// The city record of the fixture login has an efficiency of 1.
class TimeEffectDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc root;
    // The page order matters, since the tests compare selected indexes: "normal" is 0, "college" 1
    // and "hospital" 3, and "pos" runs from 0 to 4.
    root.controllers = {{"state", {"normal", "college", "research", "hospital"}}, {"pos", {"a", "b", "c", "d", "e"}}};
    platform::ObjectDesc widget;
    widget.name = "widget";
    widget.children = {Text("value1"), Text("value2"), Text("value3")};
    root.children = {widget};
    pkg->AddComponentDesc("TimeEffect", root);
    bed_.AddDialogRow("TimeEffectDialog", "TimeEffect");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<TimeEffectDialog>("TimeEffectDialog")});
    auto task = ui::UIHelper::OpenDialog<TimeEffectDialog>("TimeEffectDialog");
    // Opening is asynchronous, so the loop is stepped until the task completes. A fatal failure
    // here skips the test body, but TearDown still runs, possibly with a null dialog_.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    dialog_ = task.Result();
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("TimeEffectDialog", true);
    // Two frames let the close run its course while dialog_ still holds the object; the reference
    // is dropped after that. The level table is a singleton, so rows loaded by one test would
    // otherwise stay for the next.
    bed_.Loop().StepFrames(2);
    dialog_.reset();
    config::CampAcademyLevelTable::Instance().Unload();
  }
  std::string V(int i) const {
    platform::GTextField* f = i == 1 ? dialog_->_value1 : i == 2 ? dialog_->_value2 : dialog_->_value3;
    return f ? f->Text() : "<none>";
  }

  CampTestBed bed_;
  std::shared_ptr<TimeEffectDialog> dialog_;
};

TEST_F(TimeEffectDialogTest, DurationsTakeTheDayFormatFromOneDayOn) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  // 86399 is one second short of a day (24 * 3600 = 86400) and keeps the clock format; 86400 is
  // the first value shown with days.
  for (const Case& c : {Case{86399, "23:59:59"}, Case{86400, "1天00时00分"}, Case{90, "00:01:30"}}) {
    SCOPED_TRACE(c.seconds);
    dialog_->Assign(c.seconds, TimeEffectDialogState::Normal, 0);
    EXPECT_EQ(V(1), "100.00%");
    EXPECT_EQ(V(2), c.text);
    EXPECT_EQ(V(3), c.text);  // an efficiency of 1 leaves the time as it is
  }
  EXPECT_EQ(dialog_->_state->SelectedIndex(), 0);
  // A page the controller lacks keeps the page it has.
  dialog_->Assign(90, TimeEffectDialogState::Normal, 9);
  EXPECT_EQ(dialog_->_pos->SelectedIndex(), 0);
}

TEST_F(TimeEffectDialogTest, AFlatBonusAboveTheBaseTimeLeavesNothingAndNoCityMeansEfficiencyOne) {
  // The bonus is in seconds and is subtracted: 60 - 100 falls below zero, and the dialog shows a
  // zero time instead of a negative one.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 609, "additionID": 0, "value": 100}]})");
  dialog_->Assign(60, TimeEffectDialogState::Normal, 0);
  EXPECT_EQ(V(2), "00:01:00");
  EXPECT_EQ(V(3), "00:00:00");
  // Taken by reference, so that the reset further down empties the agent's own record and not a
  // copy of it.
  auto& city = bed_.Agent().Get<SlgBMainCityData>().CampCityInfo;
  ASSERT_TRUE(city.get() != nullptr);
  city->Efficient = 2.0;
  dialog_->Assign(60, TimeEffectDialogState::Normal, 0);
  EXPECT_EQ(V(1), "200.00%");
  city.reset();
  dialog_->Assign(60, TimeEffectDialogState::Normal, 0);
  EXPECT_EQ(V(1), "100.00%");
}

TEST_F(TimeEffectDialogTest, AFlatBonusBeyondTheIntIsRefusedAndOneAtItsEndsIsHeld) {
  struct Case {
    const char* value;
    const char* shown;
    bool refused;
  };
  // The int32 range is the limit. Three values lie outside it, are logged and count as no bonus,
  // so 60 seconds stay 60. The two ends fit: 60 + 2147483648 is held at 2147483647 seconds, which
  // is 24855 days, 3 hours and 14 minutes, and 60 - 2147483647 shows as zero.
  for (const Case& c : {Case{"1e300", "00:01:00", true}, Case{"-1e300", "00:01:00", true}, Case{"3e9", "00:01:00", true},
                        Case{"-2147483648", "24855天03时14分", false}, Case{"2147483647", "00:00:00", false}}) {
    SCOPED_TRACE(c.value);
    bed_.Push("AdditionNotify",
              std::string(R"({"isInit": true, "infoList": [{"additionType": 609, "additionID": 0, "value": )") + c.value + "}]}");
    // A new capture for each value, so a refusal logged for one does not count for the next.
    core::LogCapture log;
    dialog_->Assign(60, TimeEffectDialogState::Normal, 0);
    EXPECT_EQ(V(2), "00:01:00");
    EXPECT_EQ(V(3), c.shown);
    EXPECT_EQ(log.Contains("upgrade time addition"), c.refused);
  }
}

TEST_F(TimeEffectDialogTest, TheWarCollegeShowsThreePercentagesAndNoDuration) {
  // The two data rows, levels 0 and 1, follow four heading lines. An Efficient of 1.25 is expected
  // as a gain of 25.00% over 1.
  player::LoadCsvText(config::CampAcademyLevelTable::Instance(), "Level,Efficient\nint32,float\na,b\n,\n0,1.25\n1,1.25\n");
  dialog_->Assign(500, TimeEffectDialogState::WarCollege, 1);
  EXPECT_EQ(dialog_->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog_->_pos->SelectedIndex(), 2);
  EXPECT_EQ(V(1), "100.00%");
  EXPECT_EQ(V(2), "25.00%");
  EXPECT_NE(V(3).find('%'), std::string::npos);
}

TEST_F(TimeEffectDialogTest, AHospitalCureRateOfZeroCountsAsOne) {
  // The argument is in milliseconds: 90'000 are 90 seconds, shown as 00:01:30.
  dialog_->AssignByHospital(90'000);
  EXPECT_EQ(dialog_->_state->SelectedIndex(), 3);
  EXPECT_EQ(dialog_->_pos->SelectedIndex(), 4);
  EXPECT_EQ(V(2), "00:01:30");
  EXPECT_EQ(V(3), "00:01:30");
  // With this addition the rate is unusable, so the time after the effect equals the base time, as
  // with a rate of 1, and the log names the rate.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 712, "additionID": 0, "value": -100000}]})");
  core::LogCapture log;
  dialog_->AssignByHospital(90'000);
  EXPECT_EQ(V(3), "00:01:30");
  EXPECT_TRUE(log.Contains("HospitalCureRate"));
}

}  // namespace
}  // namespace camp
