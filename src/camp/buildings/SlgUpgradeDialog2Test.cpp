/*
 * Opens camp building screens on a test bed with small in-memory tables, then drives them with
 * pushes, clicks and direct calls. SetUp loads the rows and registers the dialogs before Open runs
 * a screen's asynchronous opening to its end. To tell which refresh ran, the tests write -9 into a
 * level field and look whether it was overwritten: a full Show restores the real level, a
 * limit-only refresh leaves CurLevel alone.
 */
#include "camp/buildings/SlgUpgradeDialog2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "camp/buildings/SlgFirstAidDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampIcuLevelTable.h"
#include "config/CampLevelTable.h"
#include "config/CampTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/TextDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {
namespace upgrade_screen_test {

// The first-aid building 11201 at level 1 (its rows come from the first-aid table), the farm
// 10301 with its child field 10311, and the fixture login's city and houses.
class UpgradeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // Four leading lines come before the data, the first two being column names and types. Field
    // 10311 has the child factory type that OnShowHelp looks for, and id 4242 is left out so that
    // tests can ask for a building without a row.
    player::LoadCsvText(config::CampTable::Instance(),
                        "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n10101,1,City\n10201,2,House A\n"
                        "10301,3,Farm\n10311,4,Field\n11201,12,Aid\n");
    // The fixture levels with the first-aid building's.
    player::LoadCsvText(config::CampLevelTable::Instance(),
                        "ID,Level,UpgradeCondition,UpgradeCostSec,UpgradeCost,Score,Season\n"
                        "int32,int32,list<int32>,int32,list<int64>,int64,int32\na,b,c,d,e,f,g\n,,,,,,\n"
                        "10101,1,,10,,1,1\n10101,2,,10,\"1,100\",1,1\n10101,3,,10,\"1,100\",1,1\n"
                        "10201,1,\"10101,1\",10,,1,1\n10201,2,\"10101,2\",10,,1,1\n10201,3,\"10101,3\",10,,1,1\n"
                        "11201,1,,10,,1,1\n11201,2,,10,,1,1\n11201,3,,10,,1,1\n");
    // Levels 1 to 3 each have a row, so the attribute rows can still be built after the push to
    // level 2.
    player::LoadCsvText(config::CampIcuLevelTable::Instance(),
                        "Level,AttrList\nint32,list<double>\na,b\n,\n1,\"1,10\"\n2,\"1,20\"\n3,\"1,30\"\n");
    // The link OnShowHelp follows from the field 10311 to its farm 10301.
    player::LoadCsvText(config::CampFactoryChildTable::Instance(),
                        "CampId,MainCampId,OutputItemID\nint32,int32,int32\na,b,c\n,,\n10311,10301,2\n");
    // Gives building 11201 its starting level 1, which the first test expects before it pushes
    // level 2.
    bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 11201, "Level": 1, "StartTime": 0,
                                "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
    CampTestBed::AddUpgradeScreenPackage();
    bed_.AddDialogRow("SlgFirstAidDialog", "UpScreen");
    bed_.AddDialogRow("SlgBuildingSubResourceDialog", "UpScreen");
    // This layout has no limit widget, so _limit stays null and the null checks in Show and
    // OnUpdate are exercised.
    bed_.AddDialogRow("SlgBareScreen", "UpScreenBare");
    bed_.AddDialogRow("TextDialog", "Tip");
    // Two of the names create the base class itself, which tests its behaviour without a
    // building's own subclass.
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgFirstAidDialog>("SlgFirstAidDialog"),
                                                       ui::MakeDialogType<SlgUpgradeDialog2>("SlgBuildingSubResourceDialog"),
                                                       ui::MakeDialogType<SlgUpgradeDialog2>("SlgBareScreen")});
  }
  void TearDown() override {
    // Every name is closed whichever test ran, even if the test has already closed its own screen.
    for (const char* name : {"SlgFirstAidDialog", "SlgBuildingSubResourceDialog", "SlgBareScreen", "TextDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    // The frames let the closing finish before the tables the screens read are unloaded.
    bed_.Loop().StepFrames(2);
    // The tables are shared instances, so rows left in them would reach tests that run later.
    config::CampIcuLevelTable::Instance().Unload();
    config::CampFactoryChildTable::Instance().Unload();
  }
  // Steps the loop until the opening task completes. An unfinished task or a dialog of another
  // class gives null, so callers assert on the result before using it. The extra frame lets the
  // new screen settle before it is checked.
  std::shared_ptr<SlgUpgradeDialog2> Open(const std::string& name, std::int32_t id) {
    auto task = CampDialogs::Open(name, id);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? std::dynamic_pointer_cast<SlgUpgradeDialog2>(task.Result()) : nullptr;
    bed_.Loop().StepFrames(1);
    return dialog;
  }
  static std::string Head(const SlgUpgradeDialog2& d) {
    return d._mainItem && d._mainItem->_levelCur ? d._mainItem->_levelCur->Text() : "<none>";
  }

  CampTestBed bed_;
};

TEST_F(UpgradeScreenTest, TheFirstAidScreenShowsItsRowsHeadAndLimitAndFollowsThePushes) {
  auto d = Open("SlgFirstAidDialog", 11201);
  ASSERT_NE(d, nullptr);
  // Open casts only to the base class, so this checks that the registered subclass was created.
  ASSERT_NE(dynamic_cast<SlgFirstAidDialog*>(d.get()), nullptr);
  EXPECT_EQ(d->SlgBuildingId, 11201);
  EXPECT_EQ(d->CurLevel, 1);
  EXPECT_EQ(d->_name->Text(), "Aid");
  EXPECT_EQ(Head(*d), "Lv.1");
  ASSERT_NE(d->_attrList, nullptr);
  // Uses the same flags false, true, true that Show passes to the attribute list.
  EXPECT_EQ(d->_attrList->_attrs, SlgBuildingViewHelper::GetAttrList(11201, 1, false, true, true));
  // Without this the comparison above would also pass with two empty lists.
  EXPECT_FALSE(d->_attrList->_attrs.empty());
  ASSERT_NE(d->_limit, nullptr);
  EXPECT_EQ(d->_limit->slgBuildingId, 11201);

  // The camp push raising the level shows level 2.
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 11201, "Level": 2, "StartTime": 0,
                              "EndTime": 0, "Skin": 0, "OpenCampAttr": 0}]})");
  // No frames are stepped here: the update that calls Show has already run by the time Push
  // returns.
  EXPECT_EQ(d->CurLevel, 2);
  EXPECT_EQ(Head(*d), "Lv.2");

  // A money push assigns the limit widget again; the rest stays.
  d->_limit->curLevel = -9;
  // A full Show would put 2 back here, so a surviving -9 proves that only the limit widget was
  // assigned.
  d->CurLevel = -9;
  bed_.Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": 10}]})");
  EXPECT_EQ(d->_limit->curLevel, 2);
  EXPECT_EQ(d->CurLevel, -9);

  // A change of the home base's help node shows everything again.
  bool helpChanged = true;
  // The flag is captured by reference, so the test can switch it off later without replacing the
  // callback. While it is true, an update runs Show, which replaces the -9 left by the money step
  // with 2.
  CampServices::Get().helpDataChanged = [&] { return helpChanged; };
  bed_.Loop().StepFrames(2);
  helpChanged = false;
  EXPECT_EQ(d->CurLevel, 2);

  // The limit widget's close action closes the screen.
  ASSERT_TRUE(d->_limit->_actionInfo);
  // Runs the action Show installed, without going through the widget's own controls.
  d->_limit->_actionInfo();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SlgFirstAidDialog"), nullptr);
}

TEST_F(UpgradeScreenTest, AChildFactorysHelpIsItsMainFactorysAndTheBackButtonCloses) {
  auto d = Open("SlgBuildingSubResourceDialog", 10311);
  ASSERT_NE(d, nullptr);
  // Goes through the click handler added in InitComponent, so the wiring is tested along with
  // OnShowHelp.
  EXPECT_TRUE(d->_helpBtn->FireClick());
  bed_.Loop().StepFrames(3);
  auto help = std::dynamic_pointer_cast<ui::TextDialog>(ui::UIDialogManager::Instance().GetDialog("TextDialog"));
  ASSERT_NE(help, nullptr);
  // The key carries the main factory's id 10301 although the screen was opened for 10311.
  EXPECT_EQ(help->content(), "SlgBuildingSubResourceDialog10301_Help");
  help->Close();
  bed_.Loop().StepFrames(3);
  // A building's own help otherwise.
  d->SlgBuildingId = 10301;
  // The farm is not a child factory, so its id is used unchanged and gives the same key as before.
  d->OnShowHelp();
  bed_.Loop().StepFrames(3);
  help = std::dynamic_pointer_cast<ui::TextDialog>(ui::UIDialogManager::Instance().GetDialog("TextDialog"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->content(), "SlgBuildingSubResourceDialog10301_Help");
  // Must be gone before the next step, or the null check there would find this old dialog.
  help->Close();
  bed_.Loop().StepFrames(3);
  // No Camp row: no help.
  d->SlgBuildingId = 4242;
  d->OnShowHelp();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("TextDialog"), nullptr);

  EXPECT_TRUE(d->_backBtn->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SlgBuildingSubResourceDialog"), nullptr);
}

TEST_F(UpgradeScreenTest, AScreenWithoutALimitWidgetStillShowsItsRows) {
  auto d = Open("SlgBareScreen", 10201);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_limit, nullptr);
  EXPECT_EQ(d->_name->Text(), "House A");
  EXPECT_EQ(d->_attrList->_attrs, SlgBuildingViewHelper::GetAttrList(10201, 1, false, true, true));
  // With no limit widget a money push has nothing to refresh, so -9 must survive it.
  d->CurLevel = -9;
  bed_.Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": 10}]})");
  EXPECT_EQ(d->CurLevel, -9);
  // A building without a Camp row shows an empty name.
  d->SlgBuildingId = 4242;
  // Show runs on an open screen here, so the name must change from "House A" to empty.
  d->Show();
  EXPECT_EQ(d->_name->Text(), "");
}

}  // namespace upgrade_screen_test
}  // namespace camp
