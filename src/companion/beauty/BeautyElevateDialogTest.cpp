/*
 * Runs the settings screen against a real BeautySkillDialog inside the test bed, from typed text
 * and taps to the values the skill screen receives. SetUp replaces two shared config values, loads
 * small tables and pushes one companion with a skill at level 2 and 7 units of the upgrade item;
 * TearDown closes the screens and restores the config. OpenFromSkills follows the player's path
 * through the one-click button, and OpenByName opens a screen alone. Refusals are checked through
 * the recorded tips.
 */
#include "companion/beauty/BeautyElevateDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautySkillDialog.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/ItemTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "data/params/CompanionBeauty.h"
#include "platform/uitk/GSlider.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/IntSlider.h"

namespace companion {
namespace {

class BeautyElevateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These config values are static and outlive the test, so they are saved before being replaced
    // and put back in TearDown.
    highCost_ = config::ParameterTable::BeautySkillHighCost;
    maxLevel_ = config::ClientParameterTable::BeautySkillMaxLevel;
    config::ParameterTable::BeautySkillHighCost = {8720, 3};
    config::ClientParameterTable::BeautySkillMaxLevel = 10;
    bed_.AddBeautyScreens();
    bed_.AddSkillScreens();
    bed_.AddElevateScreens();
    // Four heading rows come first, then the items. Item 8720 is the one the cost above names: 3
    // per upgrade.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality\nint32,string,ItemType,int32\nid,name,type,quality\n,,,\n"
                        "8710,Knowledge,100,1\n8720,Scroll,100,1\n");
    CompanionTestBed::LoadNamedBeauties("1,1,0,150,1,10,Ann,\n");
    CompanionTestBed::LoadSkills("1,0,s1\n2,10,s2\n");
    bed_.LogIn("t-ann");
    bed_.Push("BeautyNotify", R"({"isInit": false, "infoList": [{"ID": 1, "Knowledge": 0, "Intimacy": 15,
        "GoodLevel": 1, "Unlock": true, "EncounterValue": 0, "HaveFunCount": 0, "UnlockTime": 0, "RedPoint": false,
        "ExAptitude": 0}]})");
    bed_.Push("BeautySkillNotify", R"({"isInit": false, "SkillList": [{"BeautyId": 1, "ID": 1, "Level": 2,
        "NeedKnowledgeExp": 100000000, "infoList": [], "RedPoint": false, "oldInfoList": []}]})");
    // 7 owned at 3 each is enough for two upgrades.
    bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 8720, "Amount": 7}]})");
    // Tips are kept in a shared list; emptying it last leaves just those the test itself causes.
    CompanionTestBed::Tips().clear();
  }
  void TearDown() override {
    // The screens are closed and the bed settled before the config returns to its old values, so
    // they do not run on with changed ones.
    ui::UIHelper::CloseDialog("BeautyElevateDialog", true);
    ui::UIHelper::CloseDialog("BeautySkillDialog", true);
    bed_.Settle();
    config::ParameterTable::BeautySkillHighCost = highCost_;
    config::ClientParameterTable::BeautySkillMaxLevel = maxLevel_;
  }
  template <class T>
  std::shared_ptr<T> OpenByName(const char* name) {
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name), {});
    // Opening is asynchronous, so the loop is stepped until the task completes. The result is null
    // if it does not complete or if the screen is of another type.
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return std::dynamic_pointer_cast<T>(task.Result());
  }
  // The skill screen and, through its one-click button, the settings.
  std::shared_ptr<BeautyElevateDialog> OpenFromSkills() {
    skills_ = OpenByName<BeautySkillDialog>("BeautySkillDialog");
    if (!skills_) return nullptr;
    skills_->Assign(1);
    bed_.Settle();
    Tap(skills_->_btnOneClick);
    bed_.Settle();
    auto elevate =
        std::dynamic_pointer_cast<BeautyElevateDialog>(ui::UIDialogManager::Instance().GetDialog("BeautyElevateDialog"));
    // The drop-down gets its two entries here, so that a test can pick index 1 for ten-thousands.
    if (elevate && elevate->_dropList) elevate->_dropList->SetItems({"x1", "x10000"});
    return elevate;
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }

  CompanionTestBed bed_;
  std::shared_ptr<BeautySkillDialog> skills_;
  std::vector<std::int32_t> highCost_;
  std::int32_t maxLevel_ = 0;
};

TEST_F(BeautyElevateDialogTest, TheBudgetTextKeepsFourDigitsAndTurnsOtherTextIntoZero) {
  auto d = OpenFromSkills();
  ASSERT_NE(d, nullptr);
  // Level 2 comes from the pushed skill and was handed over by the skill screen.
  EXPECT_EQ(d->curSkillLevel, 2);
  EXPECT_EQ(d->curSelectedIndex, 0);
  EXPECT_EQ(d->_showNum->Text(), "7/3");
  EXPECT_EQ(d->_slider->GetNum(), 1);
  struct Case {
    std::string typed, shown;
    std::size_t tips;
  };
  // The tips column is a running total, not a count per case. Only "12345" adds one, so the rows
  // after it stay at 1 although they show no tip of their own.
  const std::vector<Case> cases = {{"12", "12", 0}, {"12345", "1234", 1}, {"ab", "0", 1}, {"", "0", 1}, {"7x", "0", 1}};
  for (const Case& c : cases) {
    d->_input->Type(c.typed);
    bed_.Settle();
    EXPECT_EQ(d->_input->Text(), c.shown) << c.typed;
    EXPECT_EQ(CompanionTestBed::Tips().size(), c.tips) << c.typed;
  }
  EXPECT_EQ(CompanionTestBed::Tips(), std::vector<std::string>({"ChatMaxTip"}));
}

TEST_F(BeautyElevateDialogTest, StartingARunHandsTheSkillScreenTheTargetAndTheBudgetInItsUnit) {
  auto d = OpenFromSkills();
  ASSERT_NE(d, nullptr);
  // Nothing typed yet: refused.
  d->_slider->_bar->Drag(5);
  // The target 5 is above level 2, so the level check passes and the refusal can only come from
  // the empty text.
  Tap(d->_btnUpgrade);
  bed_.Settle();
  EXPECT_EQ(CompanionTestBed::Tips(), std::vector<std::string>({"BeautyElevateDialogInputNull"}));
  d->_input->Type("12");
  // Index 1 multiplies the typed 12 by 10000, which gives the 120000 expected below.
  d->_dropList->Pick(1);
  Tap(d->_btnChoose);
  Tap(d->_btnUpgrade);
  bed_.Settle();
  EXPECT_TRUE(skills_->autoIsUseItem);
  EXPECT_EQ(skills_->autoUpToLevel, 5);
  EXPECT_EQ(skills_->autoUseKnowledgeCount, 120000);
  EXPECT_FALSE(skills_->autoIsUpAllSkills);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("BeautyElevateDialog"));
}

TEST_F(BeautyElevateDialogTest, ATargetAtTheCurrentLevelStartsOnlyForAllSkills) {
  auto d = OpenFromSkills();
  ASSERT_NE(d, nullptr);
  // Target 2 equals the current level and is refused, because a run for one skill needs a higher
  // one.
  d->_slider->_bar->Drag(2);
  d->_input->Type("ab");  // becomes "0": a run with budget 0
  Tap(d->_btnUpgrade);
  bed_.Settle();
  EXPECT_EQ(CompanionTestBed::Tips(), std::vector<std::string>({"BeautyElevateDialogLevelError"}));
  // The screen must have survived the refusal, since the taps that follow use it again.
  ASSERT_TRUE(ui::UIHelper::ContainsDialog("BeautyElevateDialog"));
  // Switching to all skills lifts the level check, so the same target 2 and budget 0 now start a
  // run.
  Tap(d->_btnChooseAll);
  Tap(d->_btnUpgrade);
  bed_.Settle();
  EXPECT_TRUE(skills_->autoIsUpAllSkills);
  EXPECT_EQ(skills_->autoUseKnowledgeCount, 0);
  EXPECT_EQ(skills_->autoUpToLevel, 2);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("BeautyElevateDialog"));
}

// The screen is opened on its own here. Target and budget are both valid, so closing without a tip
// or a run comes from the missing skill screen alone.
TEST_F(BeautyElevateDialogTest, WithoutASkillScreenTheStartJustCloses) {
  auto d = OpenByName<BeautyElevateDialog>("BeautyElevateDialog");
  ASSERT_NE(d, nullptr);
  d->Assign(1, 0);
  d->_input->Type("5");
  d->_slider->_bar->Drag(4);
  Tap(d->_btnUpgrade);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("BeautyElevateDialog"));
  EXPECT_TRUE(CompanionTestBed::Tips().empty());
}

TEST_F(BeautyElevateDialogTest, AFinishedRunShowsWhatItSpentWithMinusSigns) {
  // A run paid with items until they ran short shows its summary.
  auto d = OpenFromSkills();
  ASSERT_NE(d, nullptr);
  d->_slider->_bar->Drag(5);
  d->_input->Type("1");
  // The budget of 1 is far below the 100000000 knowledge the skill needs, so the item has to pay.
  Tap(d->_btnChoose);
  Tap(d->_btnUpgrade);
  // The run is stopped only after its first request has gone out; stopping earlier would leave
  // nothing spent to show.
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  skills_->StopAutoUpgrade();
  bed_.Settle();
  auto overview = std::dynamic_pointer_cast<BeautyElevateOverviewDialog>(
      ui::UIDialogManager::Instance().GetDialog("BeautyElevateOverviewDialog"));
  ASSERT_NE(overview, nullptr);
  // One upgrade cost 3 items and no knowledge, hence "-3" and "-0".
  EXPECT_EQ(overview->_showCount1->Text(), "-3");
  EXPECT_EQ(overview->_showCount2->Text(), "-0");
  // Assigned directly to check a knowledge total other than zero, which the run above does not
  // produce.
  overview->Assign(3, 4500);
  EXPECT_EQ(overview->_showCount1->Text(), "-3");
  EXPECT_EQ(overview->_showCount2->Text(), "-4500");
  Tap(overview->_backBtn);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("BeautyElevateOverviewDialog"));
}

}  // namespace
}  // namespace companion
