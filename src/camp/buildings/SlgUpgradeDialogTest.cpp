#include "camp/buildings/SlgUpgradeDialog.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "camp/buildings/SlgUpgradeTipDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "camp/testing/CampTestBed.h"
#include "core/GameAgent.h"
#include "net/messages/camp.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace camp {
namespace upgrade_dialog_test {

std::string HeadLevel(const std::shared_ptr<SlgBuildingMainItem>& head) {
  return head && head->_levelCur ? head->_levelCur->Text() : "<none>";
}

// The fixture login: the city 10101 at level 2 (level 3 costs 100 of item 1), the house 10201 at
// level 1 with an upgrade from 100 to 200.
class UpgradeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    CampTestBed::AddUpgradeScreenPackage();
    // Both with the mask of the sample's rows, which passes a tap beside the popup to it.
    bed_.AddDialogRow("SlgUpgradeDialog", "UpConfirm").MaskType = 1;
    bed_.AddDialogRow("SlgUpgradeTipDialog", "UpTip").MaskType = 1;
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgUpgradeDialog>("SlgUpgradeDialog"),
                                                       ui::MakeDialogType<SlgUpgradeTipDialog>("SlgUpgradeTipDialog")});
  }
  void TearDown() override {
    for (const char* name : {"SlgUpgradeDialog", "SlgUpgradeTipDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    // Other tests of the camp see the level-up tip's stand-in again.
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<CampTestUpgradeTip>("SlgUpgradeTipDialog")});
  }
  template <class D>
  std::shared_ptr<D> Open(const std::string& name, std::int32_t id) {
    auto task = CampDialogs::Open(name, id);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? std::dynamic_pointer_cast<D>(task.Result()) : nullptr;
    bed_.Loop().StepFrames(1);
    return dialog;
  }
  template <class D>
  std::shared_ptr<D> Current(const std::string& name) {
    return std::dynamic_pointer_cast<D>(ui::UIDialogManager::Instance().GetDialog(name));
  }

  CampTestBed bed_;
};

TEST_F(UpgradeDialogTest, TheConfirmationComparesTheLevelsAndItsButtonSendsAndCloses) {
  auto d = Open<SlgUpgradeDialog>("SlgUpgradeDialog", 10101);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_curLevel, 2);
  EXPECT_EQ(HeadLevel(d->_mainItem), "Lv.2");
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  ASSERT_NE(d->_costList, nullptr);
  EXPECT_EQ(d->_costList->_levelUpCost, (std::vector<std::int64_t>{1, 100}));
  EXPECT_EQ(d->_attrList->_attrs, SlgBuildingViewHelper::GetAttrList(10101, 2, true, false, false));
  ui::UIHelper::CloseDialog("SlgUpgradeDialog", true);
  bed_.Loop().StepFrames(2);

  // While the house upgrades the page is 1; the button still sends the request.
  bed_.SetNow(150);
  d = Open<SlgUpgradeDialog>("SlgUpgradeDialog", 10201);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_TRUE(d->_upGradeBtn->FireClick());
  ASSERT_TRUE(bed_.WaitFor("CampRequest", 1));
  auto sent = bed_.Sent<pbproto::CampRequest>("CampRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampRequestType::CampReqStartUpgrade);
  EXPECT_EQ(sent[0].CampId, 10201);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Current<SlgUpgradeDialog>("SlgUpgradeDialog"), nullptr);
}

TEST_F(UpgradeDialogTest, ThePanelGivesItsCloseActionToTheLimitAndListensForChanges) {
  auto content = platform::UIPackage::CreateObject("CampTest", "UpPanel");
  SlgUpgradePanel panel;
  ASSERT_TRUE(panel.SetPayload(content.get()));
  ASSERT_NE(panel._limit, nullptr);
  ASSERT_NE(panel._mainItem, nullptr);
  int closes = 0;
  panel.SetCloseActionInfo([&] { ++closes; });
  panel.Assign(10201);
  EXPECT_EQ(panel._curLevel, 1);
  EXPECT_EQ(HeadLevel(panel._mainItem), "Lv.1");
  EXPECT_EQ(panel._attrList->_attrs, SlgBuildingViewHelper::GetAttrList(10201, 1, false, true, true));
  EXPECT_EQ(panel._limit->slgBuildingId, 10201);
  ASSERT_TRUE(panel._limit->_actionInfo);
  panel._limit->_actionInfo();
  EXPECT_EQ(closes, 1);

  // Nothing changed: nothing shown again; the camp's record marked changed: shown again.
  panel._curLevel = -9;
  panel.ListeningChange();
  EXPECT_EQ(panel._curLevel, -9);
  bed_.Deliver("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10201, "Level": 1, "StartTime": 0,
                                 "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  panel.ListeningChange();
  EXPECT_EQ(panel._curLevel, 1);
}

TEST_F(UpgradeDialogTest, TheLevelUpResultShowsTheOldLevelAgainstTheNewAndTakesTheAutoCompleteMark) {
  // The camp push raising the house's level opens the result.
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10201, "Level": 2, "StartTime": 0,
                              "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Current<SlgUpgradeTipDialog>("SlgUpgradeTipDialog") != nullptr; }));
  auto tip = Current<SlgUpgradeTipDialog>("SlgUpgradeTipDialog");
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(tip->_slgBuildingId, 10201);
  EXPECT_EQ(tip->_curLevel, 2);
  EXPECT_EQ(HeadLevel(tip->_mainItem), "Lv.1");
  EXPECT_EQ(tip->_attrs, SlgBuildingViewHelper::GetAttrList(10201, 1, true, false, false));
  EXPECT_EQ(tip->_attrList->NumItems(), static_cast<int>(tip->_attrs.size()));
  EXPECT_EQ(tip->_wait->SelectedIndex(), 0);
  auto& levels = bed_.Agent().Get<SlgBLevelData>();
  levels.IsAutoComplete = true;
  tip->Show();
  EXPECT_EQ(tip->_wait->SelectedIndex(), 1);
  EXPECT_FALSE(levels.IsAutoComplete);

  // Closing another building's result leaves the other popups open: a tap on the mask under the
  // result, opened again over the confirmation.
  auto confirm = Open<SlgUpgradeDialog>("SlgUpgradeDialog", 10101);
  ASSERT_NE(confirm, nullptr);
  tip = Open<SlgUpgradeTipDialog>("SlgUpgradeTipDialog", 10201);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Current<SlgUpgradeTipDialog>("SlgUpgradeTipDialog"), nullptr);
  EXPECT_NE(Current<SlgUpgradeDialog>("SlgUpgradeDialog"), nullptr);

  // The main city's result closes every popup; without the base screen no effect plays.
  tip = Open<SlgUpgradeTipDialog>("SlgUpgradeTipDialog", 10101);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(HeadLevel(tip->_mainItem), "Lv.1");
  tip->Close();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Current<SlgUpgradeTipDialog>("SlgUpgradeTipDialog"), nullptr);
  EXPECT_EQ(Current<SlgUpgradeDialog>("SlgUpgradeDialog"), nullptr);
}

// A camp level at the int minimum: the level before it holds at the minimum instead of wrapping
// round to the int maximum.
TEST_F(UpgradeDialogTest, TheResultOfALevelAtTheIntMinimumShowsThatLevel) {
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10101, "Level": -2147483648, "StartTime": 0,
                              "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  bed_.Loop().StepFrames(2);
  auto tip = Open<SlgUpgradeTipDialog>("SlgUpgradeTipDialog", 10101);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->_curLevel, std::numeric_limits<std::int32_t>::lowest());
  EXPECT_EQ(HeadLevel(tip->_mainItem), "Lv.-2147483648");
  EXPECT_TRUE(tip->_attrs.empty());
}

}  // namespace upgrade_dialog_test
}  // namespace camp
