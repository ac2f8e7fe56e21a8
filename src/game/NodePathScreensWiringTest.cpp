#include "game/NodePathScreensWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "activity/ActivityServices.h"
#include "activity/adventure/nodepath/ChangeHeroesDialog.h"
#include "activity/adventure/nodepath/SaveAQiuBuffDialogs.h"
#include "activity/adventure/nodepath/SaveAQiuHeroSelectDialog.h"
#include "activity/adventure/nodepath/SaveAQiuSysFuncButton.h"
#include "activity/adventure/nodepath/testing/SaveAQiuScreensBed.h"
#include "config/SystemUnlockTable.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/NodePathWiring.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace game {
namespace node_path_screens_wiring_test {

// Through the real start-up: the screens by row name, the cell and button classes, and the line-up screen opened by its row name
// from the start-up's rows and package index.
TEST(NodePathScreensWiringTest, TheStartUpOpensTheLineUpByItsRowName) {
  core::LogCapture log;
  BootTestBed bed;
  for (const char* name : {"InjuryRankingDialog", "InjuryBossRankingDialog", "ChangeHeroesDialog", "SaveAQiuChooseBuffDialog",
                           "SaveAQiuGetBuffDialog", "SaveAQiuHeroSelectDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {activity::SaveAQiuHero::kUrl, activity::SaveAQiuBuffHero::kUrl, activity::SaveAQiuChooseHero::kUrl,
                          activity::SaveAQiuSysFuncButton::kUrl}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
  ASSERT_TRUE(activity::ActivityServices::Get().rescue.openHeroSelect);
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuHeroSelectDialog"),
                                                        std::any(activity::ActParam(987654)));
  ASSERT_TRUE(bed.StepUntil([&] { return opening.IsCompleted(); }));
  auto screen = std::dynamic_pointer_cast<activity::SaveAQiuHeroSelectDialog>(opening.Result());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->MaxNum, 0) << "no heroes before a login";
}

// The sample's rescue entry row names the rescue's own main-screen button, and the main screen's row loads the package
// that button comes from, so the main screen's list builds the entry as that button (with the boss's countdown).
TEST(NodePathScreensWiringTest, TheSampleRescueEntryIsBuiltAsTheRescuesOwnButtonOnTheMainScreen) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  std::ifstream file("testdata/tables/SystemUnlock.csv", std::ios::binary);
  ASSERT_TRUE(file);
  const std::string csv((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  player::LoadCsvText(config::SystemUnlockTable::Instance(), csv);
  const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(config::SystemUnlockID::ActivityEnterSaveAQiu);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->BtnComp, activity::SaveAQiuSysFuncButton::kUrl);
  config::SystemUnlockTable::Instance().Unload();
  const std::string url = activity::SaveAQiuSysFuncButton::kUrl;
  const std::string package = url.substr(5, url.find('/', 5) - 5);
  const ui::UITemplateRow* main = ui::UITemplateSource::Find("MainDialog");
  ASSERT_NE(main, nullptr);
  EXPECT_NE(std::find(main->Package.begin(), main->Package.end(), package), main->Package.end()) << package;
  auto handle = platform::UIPackageManager::Inst().GetHandle(package);
  ASSERT_TRUE(handle);
  auto made = platform::UIPackage::CreateObjectFromURL(url);
  EXPECT_TRUE(dynamic_cast<activity::SaveAQiuSysFuncButton*>(made.get()));
}

// The rescue entry's opener (NodePathWiring) over the local game server: the line-up screen opens with the page
// argument, and a full line-up is reported and answered.
TEST(NodePathScreensWiringTest, TheRescueEntryOpensTheLineUpThatReportsAtTheLocalServer) {
  InstallNodePath();
  NodePathScreensWiring::Install();
  activity::SaveAQiuScreensBed bed({"SaveAQiuDialog"});
  bed.OwnHeroes({{"u1", 101, 500}, {"u2", 102, 300}});
  activity::ActivityServices::Get().rescue.openHeroSelect(activity::NodePathTestBed::kSeason, 2, 3);
  std::shared_ptr<activity::SaveAQiuHeroSelectDialog> screen;
  ASSERT_TRUE(bed.Loop().StepUntil([&] {
    screen = std::dynamic_pointer_cast<activity::SaveAQiuHeroSelectDialog>(
        ui::UIDialogManager::Instance().GetDialog("SaveAQiuHeroSelectDialog"));
    return screen && screen->state == ui::State::Visible;
  }));
  EXPECT_EQ(screen->_actParam, activity::ActParam(activity::NodePathTestBed::kSeason, 2, 3));
  activity::NodePathTestBed::Tap(screen->_chooseBtn);
  activity::NodePathTestBed::Tap(screen->_okBtn);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return bed.Data().info && bed.Data().info->IsReport(); }));
  EXPECT_TRUE(activity::NodePathTestBed::IsOpen("SaveAQiuDialog"));
  activity::ActivityServices::Reset();
}

}  // namespace node_path_screens_wiring_test
}  // namespace game
