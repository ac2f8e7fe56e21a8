#include "game/HouseKeeperWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <sstream>
#include <string>

#include "commerce/MonthCardData.h"
#include "config/SystemUnlockTable.h"
#include "core/testing/LogCapture.h"
#include "devserver/GameScript.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperOptionItems.h"
#include "home/housekeeper/HouseKeeperReportDialog.h"
#include "home/housekeeper/HouseKeeperRoleDialog.h"
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"
#include "home/housekeeper/HouseKeeperShopItem.h"
#include "home/housekeeper/HouseKeeperSkinDialog.h"
#include "home/housekeeper/HouseKeeperSkinDialogs.h"
#include "home/housekeeper/HouseKeeperTabDialog.h"
#include "home/housekeeper/ResultDialog.h"
#include "home/testing/HomeTestBed.h"
#include "home/testing/HouseKeeperSkinTestTables.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/SystemFuncList.h"
#include "worldmap/model/SlgData.h"

namespace game {
namespace {

TEST(HouseKeeperWiringTest, TheStartUpRegistersTheScreensAndBuildsTheMissionRowsAsTheirClasses) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"HouseKeeperDialog", "HouseKeeperShopCustomDialog", "HouseKeeperReportDialog", "ResultDialog",
                           "HouseKeeperTabDialog", "HouseKeeperNewSkinDialog", "HouseKeeperSkinDetailDialog",
                           "HouseKeeperSkinPreviewDialog", "HouseKeeperSkinDialog", "HouseKeeperRoleDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  platform::UIPackage::RemovePackage("HouseKeeper");
  ASSERT_NE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"), nullptr);
  auto plain = platform::UIPackage::CreateObject("HouseKeeper", "Unit_Mission");
  auto clan = platform::UIPackage::CreateObject("HouseKeeper", "Unit_ClanSignIn");
  auto card = platform::UIPackage::CreateObject("HouseKeeper", "Unit_MonthCard");
  auto babel = platform::UIPackage::CreateObject("HouseKeeper", "Unit_BabelTower");
  auto good = platform::UIPackage::CreateObject("HouseKeeper", "Unit_ShopChoose");
  auto shop = platform::UIPackage::CreateObject("HouseKeeper", "Unit_Shop");
  EXPECT_NE(dynamic_cast<home::HouseKeeperShopItem*>(shop.get()), nullptr);
  shop.reset();
  EXPECT_NE(dynamic_cast<home::HouseKeeperBaseItem*>(plain.get()), nullptr);
  EXPECT_NE(dynamic_cast<home::HouseKeeperClanSignInItem*>(clan.get()), nullptr);
  EXPECT_NE(dynamic_cast<home::HouseKeeperMonthCardItem*>(card.get()), nullptr);
  EXPECT_NE(dynamic_cast<home::HouseKeeperUnit_CompBabelTowerItem*>(babel.get()), nullptr);
  EXPECT_NE(dynamic_cast<home::HouseKeeperShopChooseItem*>(good.get()), nullptr);
  plain.reset();
  clan.reset();
  card.reset();
  babel.reset();
  good.reset();
  platform::UIPackage::RemovePackage("HouseKeeper");
}

// On the home screen with the local server: the report dialog opens by row name; a mission
// row's tick is saved on the server, the run carries the ticked row and its output comes back.
TEST(HouseKeeperWiringTest, AMissionRowsTickAndRunReachTheServer) {
  home::HomeTestBed bed;
  HouseKeeperWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  ui::UITemplateRow row;
  row.Name = "HouseKeeperReportDialog";
  row.Package = {"HouseKeeper"};
  row.Component = "HouseKeeperReportDialog";
  row.Layer = ui::DialogLayer::Popop;
  row.MaskType = 1;  // as the sample row: the modal mask under it closes it
  login::LoginTestBed::AddRow(row);
  row.MaskType = 0;
  row.Name = "HouseKeeperDialog";
  row.Component = "HouseKeeperDialog";
  login::LoginTestBed::AddRow(row);
  row.Name = "ResultDialog";
  row.Component = "ResultDialog";
  login::LoginTestBed::AddRow(row);
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/housekeeper-missions.json", &error);
  ASSERT_TRUE(script) << error;
  bed.Game().AddScript(*script);
  ASSERT_TRUE(bed.LogInToHome());

  // The report opens by row name, its package with it; without records it shows nothing.
  auto report = std::dynamic_pointer_cast<home::HouseKeeperReportDialog>(bed.Login().Open("HouseKeeperReportDialog"));
  ASSERT_TRUE(report && report->_desc);
  EXPECT_TRUE(report->_desc->Text().empty());
  bed.StepFrames(1);
  EXPECT_TRUE(ui::testkit::TapMask());  // beside the report: its mask closes it
  bed.StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("HouseKeeperReportDialog"));

  auto item =
      std::dynamic_pointer_cast<home::HouseKeeperBaseItem>(platform::UIPackage::CreateObject("HouseKeeper", "Unit_Mission"));
  ASSERT_TRUE(item && item->selectBtn);
  config::Housekeeper mission;
  mission.ID = 1;
  mission.Type = pbproto::HousekeeperMissionType::HousekeeperMissionRelation;
  mission.ClassName = "intParamsHKData";
  mission.ResultSuccess = "{0} gifts";
  item->Init(mission, 11);
  EXPECT_TRUE(item->selectBtn->Selected());  // nothing stored yet
  ASSERT_TRUE(item->selectBtn->FireClick());
  ASSERT_TRUE(item->selectBtn->FireClick());
  EXPECT_TRUE(bed.StepUntil([&] { return bed.Received("HousekeeperRequest") == 2; }));

  auto data = item->GetHKData();
  home::HouseKeeperHelper::HousekeeperReqDo(bed.Agent(), std::vector<std::shared_ptr<home::IHousekeeperData>>{data}, true);
  auto& keeper = bed.Agent().Get<home::HouseKeeperData>();
  ASSERT_TRUE(bed.StepUntil([&] { return !keeper.GetResult().empty(); }));
  EXPECT_EQ(data->GeResultDesc(keeper.GetResult()[0]), "3 gifts");

  item.reset();

  // The housekeeper dialog by row name with the first card's goods id: once the card is
  // active the ok button's run goes to the server, which answers with an output push, and the
  // result screen shows the sample row's line for it.
  pbproto::MonthCardInfo card;
  card.ID = 11;  // the first card's month card without a goods row
  card.ExpireDay = 30;
  bed.Agent().Get<commerce::MonthCardData>().MonthCardInfos.push_back(card);
  auto open = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("HouseKeeperDialog"), std::any(std::string("511")));
  ASSERT_TRUE(bed.StepUntil([&] { return open.IsCompleted(); }));
  auto dialog = std::dynamic_pointer_cast<home::HouseKeeperDialog>(open.Result());
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(bed.StepUntil([&] { return ui::UIHelper::IsDialogVisible("HouseKeeperDialog"); }));
  EXPECT_EQ(dialog->MonthCardGoodId, "511");
  ASSERT_TRUE(dialog->_okBtn);
  const int before = bed.Received("HousekeeperRequest");
  ASSERT_TRUE(dialog->_okBtn->FireClick());
  EXPECT_TRUE(bed.StepUntil([&] { return bed.Received("HousekeeperRequest") > before; }));
  EXPECT_TRUE(bed.StepUntil([&] { return !bed.Agent().Get<home::HouseKeeperData>().GetResult().empty(); }));
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsDialogVisible("ResultDialog"); }));
  auto result = std::dynamic_pointer_cast<home::ResultDialog>(ui::UIDialogManager::Instance().GetDialog("ResultDialog"));
  ASSERT_TRUE(result && result->_sucList);
  ASSERT_TRUE(bed.StepUntil([&] { return result->_sucList->NumItems() > 0; }));
  auto* line = dynamic_cast<platform::GComponent*>(result->_sucList->GetItemAt(0));
  auto* stats = line ? dynamic_cast<platform::GTextField*>(line->GetChild("stats")) : nullptr;
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->Text(), "Sent 3 friend gifts");
}

// The housekeeper's own rows: opening the second edition brings the tab host as its widget,
// with the second tab marked and both editions' entries of layout group 38 listed.
TEST(HouseKeeperWiringTest, TheHousekeeperOpensWithItsTabHost) {
  home::HomeTestBed bed;
  HouseKeeperWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  ASSERT_TRUE(bed.LogInToHome());
  const ui::UITemplateRow* keeperRow = ui::UITemplateSource::Find("HouseKeeperDialog");
  ASSERT_NE(keeperRow, nullptr);
  EXPECT_EQ(keeperRow->Widgets, std::vector<std::string>{"HouseKeeperTabDialog"});
  player::LoadCsvText(config::SystemUnlockTable::Instance(),
                      "Name,LayoutGroup,LayoutSort,PlatformTags,Section,@Desc,Dialog\n"
                      "string,List<int32>,int32,List<PlatformFlag>,int32,string,string\n"
                      "name,layoutgroup,layoutsort,platformtags,section,desc,dialog\n,,,,,,\n"
                      "HouseKeeper6,38,1,All,0,Housekeeper,HouseKeeperDialog\n"
                      "HouseKeeper98,38,2,All,0,Grand housekeeper,HouseKeeperDialog\n");
  auto open = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("HouseKeeperDialog"), std::any(std::string("512")));
  ASSERT_TRUE(bed.StepUntil([&] { return open.IsCompleted() && ui::UIHelper::IsDialogVisible("HouseKeeperTabDialog"); }));
  auto tabs = bed.Dialog<home::HouseKeeperTabDialog>("HouseKeeperTabDialog");
  ASSERT_TRUE(tabs && tabs->_tabList);
  EXPECT_TRUE(bed.StepUntil([&] { return tabs->_tabList->Count() == 2 && tabs->SelectedIndex() == 1; }));
}

// What the sample data gives the home screen's housekeeper figure: the entrance row of the
// sample table, and the login's first coach (the demo account's figure script), which opens the
// entrance and so shows the figure. Called before the login.
void GiveTheFigureItsEntrance(home::HomeTestBed& bed) {
  std::ifstream fixture("testdata/home/SystemUnlock.csv");
  std::ostringstream rows;
  rows << fixture.rdbuf();
  player::LoadCsvText(config::SystemUnlockTable::Instance(), rows.str() + "HouseKeeperEntrance,,0,All,,Housekeeper figure,,\n");
  std::string error;
  auto figure = devserver::GameScript::LoadFile("testdata/server/housekeeper-figure.json", &error);
  ASSERT_TRUE(figure) << error;
  bed.Game().AddScript(*figure);
  bed.Agent().Get<worldmap::SlgData>();  // made before the login, so that its pushes find it
}

// The skins on the home screen with the local server: a reward's new skin item is announced by
// the notice of its real row; the skin entry's dot and the profile's figure are filled.
TEST(HouseKeeperWiringTest, TheSkinsAnnouncementsDotAndProfileFigureAreWired) {
  home::HomeTestBed bed;
  HouseKeeperWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  ASSERT_NO_FATAL_FAILURE(GiveTheFigureItsEntrance(bed));
  ASSERT_TRUE(bed.LogInToHome());
  home::housekeeper_skin_testing::LoadSkinTables();
  bed.Push("HousekeeperSkinNotify", R"({"isInit": true, "selectSkinId": 2, "infoList": [{"skinId": 2, "star": 2}]})");
  bed.Push("ItemNotify", R"({"isInit": false, "infoList": [{"ItemID": 7003, "ItemUid": "s3", "Num": 1, "IsNew": true},
                                                          {"ItemID": 501, "ItemUid": "c1", "Num": 2, "IsNew": false}]})");
  // Skin 3 can be activated with the two 501 held.
  ASSERT_TRUE(home::HomeServices::Get().houseKeeper.haveSkinCanUp);
  EXPECT_TRUE(home::HomeServices::Get().houseKeeper.haveSkinCanUp());

  const auto& check = home::GetRewardDialog::RewardCheckSlot(home::GetRewardDialog::RewardCheck::NewHouseKeeperSkin);
  ASSERT_TRUE(check);
  check({item::ItemWrapInfo(7003, 1)});
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsDialogVisible("HouseKeeperNewSkinDialog"); }));
  auto notice = bed.Dialog<home::HouseKeeperNewSkinDialog>("HouseKeeperNewSkinDialog");
  ASSERT_TRUE(notice);
  EXPECT_TRUE(bed.StepUntil([&] { return notice->_skinID == 3; }));
  notice->DoClose();

  // The skin screen by its row lists every skin; wearing skin 3 goes to the server.
  auto open = ui::UIHelper::OpenDialog<home::HouseKeeperSkinDialog>("HouseKeeperSkinDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return open.IsCompleted(); }));
  auto skins = open.Result();
  ASSERT_TRUE(skins && skins->_equipBtn && skins->_list);
  EXPECT_EQ(skins->_list->NumChildren(), 4);
  skins->SelectSkin(2);
  EXPECT_EQ(skins->SelectedId(), 3);
  skins->SendWare(skins->SelectedId());
  EXPECT_TRUE(bed.StepUntil([&] { return bed.Received("HousekeeperSkinRequest") == 1; }));

  // The figure by its row: a tap without reports opens the first card's housekeeper.
  auto role = ui::UIHelper::OpenDialog<home::HouseKeeperRoleDialog>("HouseKeeperRoleDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return role.IsCompleted(); }));
  ASSERT_TRUE(role.Result() && role.Result()->_houseKeeper);
  ASSERT_TRUE(bed.StepUntil([&] { return role.Result()->_houseKeeper->TakesTap(); })) << "the figure shows";
  ASSERT_TRUE(role.Result()->_houseKeeper->FireClick());  // the player's tap on the figure
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsDialogVisible("HouseKeeperDialog"); }));
  EXPECT_EQ(bed.Dialog<home::HouseKeeperDialog>("HouseKeeperDialog")->MonthCardGoodId, "511");

  ASSERT_TRUE(social::PlayerInfoPanel::assignHousekeeper);
  auto figure = platform::UIPackage::CreateObject("Common", "Unit_HouseKeeperInMassage");
  auto* massage = dynamic_cast<home::HouseKeeperInMassage*>(figure.get());
  ASSERT_TRUE(massage);
  social::PlayerInfoPanel::assignHousekeeper(figure.get(), 2);
  EXPECT_EQ(massage->SkinId(), 2);
  ASSERT_TRUE(massage->_name);
  EXPECT_EQ(massage->_name->Text(), "Butler");
  home::housekeeper_skin_testing::UnloadSkinTables();
}

// The running home screen: the main screen's row lists the housekeeper figure among its widgets,
// so logging in opens it with the main screen; a tap on it (no reports yet) opens the first card's
// housekeeper against the local server.
TEST(HouseKeeperWiringTest, TheHomeScreenHoldsTheFigureWhoseTapOpensTheFirstCardsHousekeeper) {
  home::HomeTestBed bed;
  HouseKeeperWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  ASSERT_NO_FATAL_FAILURE(GiveTheFigureItsEntrance(bed));
  auto main = bed.LogInToHome();
  ASSERT_TRUE(main);
  const std::vector<std::string>& widgets = main->Params.Widgets;
  EXPECT_NE(std::find(widgets.begin(), widgets.end(), "HouseKeeperRoleDialog"), widgets.end());
  std::shared_ptr<home::HouseKeeperRoleDialog> role;
  ASSERT_TRUE(bed.StepUntil([&] {
    for (const auto& widget : main->widgets()) {
      if (auto found = std::dynamic_pointer_cast<home::HouseKeeperRoleDialog>(widget)) role = found;
    }
    return role && role->state == ui::State::Visible;
  }));
  ASSERT_TRUE(role->_houseKeeper);
  EXPECT_FALSE(bed.Agent().Get<home::HouseKeeperReportData>().GetRecords().has_value());
  ASSERT_TRUE(bed.StepUntil([&] { return role->_houseKeeper->TakesTap(); })) << "the figure shows";
  ASSERT_TRUE(role->_houseKeeper->FireClick());  // the player's tap on the figure
  ASSERT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsDialogVisible("HouseKeeperDialog"); }));
  auto keeper = bed.Dialog<home::HouseKeeperDialog>("HouseKeeperDialog");
  ASSERT_TRUE(keeper);
  EXPECT_EQ(keeper->MonthCardGoodId, "511");
}

}  // namespace
}  // namespace game
