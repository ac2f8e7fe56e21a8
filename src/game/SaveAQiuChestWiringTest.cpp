/*
 * Checks that the chest and harvest screens open by row name, once through the real start-up and
 * once over a scripted local server. Opening is asynchronous, so both tests step frames until the
 * task completes and only then read its result. The screen is requested as a plain dialog and cast
 * to its concrete class, so a name bound to another class fails the test.
 */
#include "game/SaveAQiuChestWiring.h"

#include <gtest/gtest.h>

#include <any>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuHarvestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuMonsterScreens.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "core/testing/LogCapture.h"
#include "devserver/GameScript.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace game {
namespace saveaqiu_chest_wiring_test {

// The strings serve as registry keys, and in the second test as row and component names too, so
// the spelling has to match exactly, "Sava" included.
constexpr const char* kScreens[] = {"SaveAQiuTreasureChestDialog", "SaveAQiuTreasureChestUseDialog", "SavaAQiuSwitchViewDialog",
                                    "SaveAQiuHarvestAtStrongholdDialog"};

// Through the real start-up: the screens by row name, the page and row classes, and the
// several-chests and harvest screens opened by their row names from the start-up's rows and
// package index.
TEST(SaveAQiuChestWiringTest, TheStartUpOpensTheChestAndHarvestScreensByRowName) {
  // The capture has to exist before the boot runs, since the wait below searches it for the boot's
  // message.
  core::LogCapture log;
  BootTestBed bed;
  for (const char* name : kScreens) EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  for (const char* url : {activity::SaveAQiuHarvestAtStrongholdBoxPage::kUrl, activity::SaveAQiuHarvestAtStrongholdBoxItem::kUrl,
                          activity::SaveAQiuHarvestAtStrongholdHeroPage::kUrl,
                          activity::SaveAQiuHarvestAtStrongholdMonsterPage::kUrl, activity::SavaAQiuSwitchViewItem::kUrl}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuTreasureChestUseDialog"), std::any());
  ASSERT_TRUE(bed.StepUntil([&] { return opening.IsCompleted(); }));
  auto use = std::dynamic_pointer_cast<activity::SaveAQiuTreasureChestUseDialog>(opening.Result());
  ASSERT_TRUE(use);
  EXPECT_EQ(use->_key->SelectedIndex(), 1);
  ui::UIHelper::CloseDialog("SaveAQiuTreasureChestUseDialog", true);

  // No season row has this id, so the box page ends up with an empty list instead of failing; the
  // second test covers a season with chests.
  auto harvestOpening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuHarvestAtStrongholdDialog"),
                                                               std::any(activity::ActParam(987654)));
  ASSERT_TRUE(bed.StepUntil([&] { return harvestOpening.IsCompleted(); }));
  auto harvest = std::dynamic_pointer_cast<activity::SaveAQiuHarvestAtStrongholdDialog>(harvestOpening.Result());
  ASSERT_TRUE(harvest);
  ASSERT_TRUE(harvest->_boxPage && harvest->_heroPage && harvest->_monsterPage);
  EXPECT_TRUE(harvest->_boxPage->_boxIds.empty()) << "a season without a row has no chests";
}

// The registered harvest screen over the local game server: opened by name, it asks for the
// elite list; the server's list shows the monster tab, and the monster page shows the farthest
// monster the server details.
TEST(SaveAQiuChestWiringTest, TheHarvestScreenByNameShowsTheServersEliteMonsters) {
  // Registration comes before the bed, because the registry's types are read as an argument of the
  // bed's constructor.
  InstallSaveAQiuChests();
  social::UnitHead::Register();
  activity::NodePathTestBed bed({}, DialogRegistry::Types());
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-nq4b.json", &error);
  ASSERT_TRUE(script) << error;
  bed.Loop().Server().AddScript(*script);
  // Each row is filled by hand with its packages and a component of the same name. Of the three
  // packages, the test itself adds IconHead and Common below and removes just those two at the
  // end.
  for (const char* name : kScreens) {
    ui::UITemplateRow& row = bed.Bed().Home().Row(name);
    row.Package = {"Activity1023_SaveAQiu", "IconHead", "Common"};
    row.Component = name;
  }
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"));
  bed.SetNow(activity::NodePathTestBed::kNoon);
  auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuHarvestAtStrongholdDialog"),
                                                        std::any(activity::ActParam(activity::NodePathTestBed::kSeason)));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return opening.IsCompleted(); }));
  auto harvest = std::dynamic_pointer_cast<activity::SaveAQiuHarvestAtStrongholdDialog>(opening.Result());
  ASSERT_TRUE(harvest && harvest->_btnTab2);
  EXPECT_EQ(harvest->_boxPage->_boxIds, (std::vector<std::int32_t>{1, 2}));
  // The chest ids are checked as soon as the screen is open, but the monster tab depends on the
  // server's list, so its visibility has to be waited for.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return harvest->_btnTab2->Content()->Visible(); }));
  // Selecting page 2 leads to the monster's details: the wait ends when the data node holds
  // monster 8, and two more frames let the page show its name.
  harvest->_page->SetSelectedIndex(2);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return bed.Data().MonsterId == 8; }));
  bed.Loop().StepFrames(2);
  EXPECT_EQ(harvest->_monsterPage->txtName->Text(), "Dragon");
  ui::UIHelper::CloseDialog("SaveAQiuHarvestAtStrongholdDialog", true);
  // The frames after the close let the screen go before its packages are removed.
  bed.Loop().StepFrames(2);
  platform::UIPackage::RemovePackage("IconHead");
  platform::UIPackage::RemovePackage("Common");
}

}  // namespace saveaqiu_chest_wiring_test
}  // namespace game
