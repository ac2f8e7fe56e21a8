#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SystemUnlockTable.h"
#include "config/TalentTable.h"
#include "home/building/BuildingHelpDialog.h"
#include "home/testing/HomeStateTestBed.h"
#include "net/messages/help.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace home {
namespace help_screen_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// The help screen on the local server's help script: region 1 logs Ann in with a clan, Bob's
// training request and Cid's research request (talent 4 at level 2); region 0 without a clan.
class BuildingHelpDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::TalentTable::Instance(), "ID,Level,Name\nint32,int32,string\na,b,c\n,,\n4,1,Archery\n");
    player::PlayerTestBed::LoadTexts(
        "BuildHelpTip,Help {0} to Lv.{1}\nHelpCampUpgradeTip,Help {0} to Lv.{1}\n"
        "TechHelpClan,Clan\nTechHelpFriend,Friend\n");
    bed_.UseDialogs({ui::MakeDialogType<BuildingHelpDialog>("BuildingHelpDialog")});
    ui::UITemplateRow& row = bed_.Row("BuildingHelpDialog");
    row.Package = {"Slb_Research"};
    row.Component = "BuildingHelpDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Slb_Research.json"));
    HelpListItem::Register();
  }
  void TearDown() override {
    config::TalentTable::Instance().Unload();
    config::SystemUnlockTable::Instance().Unload();
  }
  std::shared_ptr<BuildingHelpDialog> Open(ui::UIDialog::Args args = {}) {
    auto task = ui::UIHelper::OpenDialog<BuildingHelpDialog>("BuildingHelpDialog", std::move(args));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }

  HomeStateTestBed bed_{{"testdata/server/help.json"}};
};

TEST_F(BuildingHelpDialogTest, TheResearchTabListsTheRequestsAndTheButtonAnswersBothKinds) {
  ASSERT_TRUE(bed_.LogIn("t-ann", 1));
  auto d = Open();
  ASSERT_TRUE(d && d->_list);
  EXPECT_EQ(d->_currentTab, HelpTabType::Tech);
  EXPECT_EQ(Page(d->_state), 0);
  EXPECT_EQ(Page(d->_empty), 0);
  ASSERT_EQ(d->_list->NumItems(), 1);
  auto* row = dynamic_cast<HelpListItem*>(d->_list->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_name->Text(), "Cid");
  EXPECT_EQ(row->_type->Text(), "Clan");
  EXPECT_EQ(row->_text->Text(), "Help Archery to Lv.2");
  EXPECT_TRUE(d->_okBtn->Visible());
  EXPECT_TRUE(d->_btnList->Visible());

  Tap(d->_okBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    return !bed_.Sent<pbproto::TalentRequest>("TalentRequest").empty() && !bed_.Sent<pbproto::HelpRequest>("HelpRequest").empty();
  }));
  EXPECT_EQ(bed_.Sent<pbproto::TalentRequest>("TalentRequest")[0].reqType, pbproto::TalentRequestType::TalentRequestHelp);
  // The answered research request leaves with the push; the tab redraws on it.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return d->_list->NumItems() == 0; }));
  EXPECT_EQ(Page(d->_empty), 1);

  // The camp tab answers the same way.
  Tap(d->_slgBtn);
  EXPECT_EQ(d->_currentTab, HelpTabType::Camp);
  EXPECT_EQ(Page(d->_state), 1);
  EXPECT_EQ(Page(d->_clan), 0);
  // Bob's request is answered: nothing is left to answer, so no answer button until Cid asks.
  EXPECT_FALSE(d->_okBtn->Visible());
  bed_.Push("HelpNotify", R"({"helpList": [{"Type": "HelpHospital", "isInit": false, "infoList": [{"playerUId": "1003",
      "Name": "Cid", "ID": 2, "HelpType": "HelpHospital", "Level": 1, "CreateTime": 0, "HelpTargetType": "HelpTargetClan",
      "Decoration": "", "HelpTimes": 0, "HelpTimesMax": 3}]}]})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_okBtn->Visible(); }));
  Tap(d->_okBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::TalentRequest>("TalentRequest").size() >= 2; }));
  EXPECT_GE(bed_.Sent<pbproto::HelpRequest>("HelpRequest").size(), 2u);
}

TEST_F(BuildingHelpDialogTest, WithoutAClanTheCampTabShowsTheNoClanPageAndNoAnswerButton) {
  ASSERT_TRUE(bed_.LogIn("t-ann", 0));
  bed_.Push("TechHelpNotify", R"({"isInit": true, "infoList": [{"playerUId": "1003", "Name": "Cid", "TalentID": 4, "Level": 2,
      "CreateTime": 0, "HelpType": "TechHelpFriend", "Decoration": ""}]})");
  auto d = Open(HelpTabType::Camp);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_currentTab, HelpTabType::Camp);
  EXPECT_EQ(Page(d->_clan), 1);
  EXPECT_EQ(Page(d->_empty), 0);  // never the empty page without a clan
  EXPECT_FALSE(d->_okBtn->Visible());
  // Reopening keeps the tab shown; the new argument is not read.
  auto again = Open(HelpTabType::Tech);
  EXPECT_EQ(again, d);
  EXPECT_EQ(d->_currentTab, HelpTabType::Camp);
}

TEST_F(BuildingHelpDialogTest, ALockedClanHelpHidesTheTabsAndACampUpgradeRowReadsTheNextLevel) {
  player::LoadCsvText(config::SystemUnlockTable::Instance(),
                      "Name,Desc,Section\nstring,string,int32\na,b,c\n,,\nClanHelp,Join a clan,999\n");
  ASSERT_TRUE(bed_.LogIn("t-ann", 1));
  auto d = Open(HelpTabType::Camp);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->_btnList->Visible());
  EXPECT_EQ(d->_currentTab, HelpTabType::Camp);
  ASSERT_GE(d->_list->NumItems(), 1);
  auto* row = dynamic_cast<HelpListItem*>(d->_list->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  pbproto::HelpInfo info;
  info.playerUId = "1002";
  info.Name = "Bob";
  info.ID = 10101;
  info.HelpType = pbproto::HelpType::HelpCampUpgrade;
  info.Level = 4;
  row->AssignCamp(info);
  EXPECT_EQ(Page(row->_slg), 1);
  EXPECT_EQ(Page(row->_state), 0);
  EXPECT_NE(row->_text->Text().find("Lv.5"), std::string::npos) << row->_text->Text();
  // A level at the int's end reads as the end, with no overflow on the way.
  info.Level = 2147483647;
  row->AssignCamp(info);
  EXPECT_NE(row->_text->Text().find("Lv.2147483647"), std::string::npos) << row->_text->Text();
}

// The building screens' request row shows a research request as the help screen's row does,
// keeps its own copy of it, and leaves itself as it was without one.
TEST_F(BuildingHelpDialogTest, TheBuildingRequestRowShowsAResearchRequestLikeTheHelpRow) {
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Slb_Building.json"));
  BuildingHelpItem::Register();
  auto object = platform::UIPackage::CreateObjectFromURL(BuildingHelpItem::Url);
  auto* item = dynamic_cast<BuildingHelpItem*>(object.get());
  ASSERT_NE(item, nullptr);
  item->Assign(nullptr);
  EXPECT_FALSE(item->_info.has_value());
  EXPECT_EQ(item->_name->Text(), "");

  pbproto::TechHelpInfo info;
  info.Name = "Cid";
  info.TalentID = 4;
  info.Level = 2;
  info.HelpType = pbproto::TechHelpType::TechHelpFriend;
  item->Assign(&info);
  info.Name = "changed after";
  EXPECT_EQ(item->_name->Text(), "Cid");
  EXPECT_EQ(item->_type->Text(), "Friend");
  EXPECT_EQ(item->_text->Text(), "Help Archery to Lv.2");
  ASSERT_TRUE(item->_info.has_value());
  EXPECT_EQ(item->_info->Name, "Cid");
}

}  // namespace help_screen_test
}  // namespace home
