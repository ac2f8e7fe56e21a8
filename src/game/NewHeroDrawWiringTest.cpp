#include "game/NewHeroDrawWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activity/ActivityServices.h"
#include "activity/draws/ActivityNewHeroDialog.h"
#include "activity/draws/ActivityNewHeroDiaryDialog.h"
#include "activity/draws/TreasureBowlData.h"
#include "activity/draws/TreasureBowlDialog.h"
#include "activity/draws/TreasureBowlRecordDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// After the real start-up the pot's board and lists open by their row names and their rows and item cells
// are made as their classes.
TEST(NewHeroDrawWiringTest, TheStartUpRegistersThePotLists) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name : {"TreasureBowlDialog", "TreasureBowlProbabilityFormulaDialog", "TreasureBowlRecordDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url :
       {activity::TreasureBowlProbabilityItem::kUrl, activity::TreasureBowlRecordItem::kUrl, activity::kTreasureBowlItemUrl,
        activity::TreasureBowlItem::kUrl, activity::TreasureBowlChooseItem::kUrl}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

// After the real start-up the trial diary opens by its row names, its rows are made as their class
// and its trial line-up is filled.
TEST(NewHeroDrawWiringTest, TheStartUpRegistersTheTrialDiary) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name :
       {"ActivityNewHeroDiaryDialog", "ActivityNewHeroDiaryDialog2", "ActivityHeroProbabilityDialog", "HeroTestGroupDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::ActivityHeroLevelItem::kUrl));
  EXPECT_TRUE(activity::ActivityServices::Get().newHero.openHeroTestGroup);
}

// After the real start-up the promotion hub opens by its row name and its buttons are made as their class.
TEST(NewHeroDrawWiringTest, TheStartUpRegistersTheHub) {
  BootTestBed bed;  // GameStartup::Install
  EXPECT_TRUE(DialogRegistry::Has("ActivityNewHeroDialog"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::kNewHeroHubButtonUrl));
}

// The registered history over the local game server: a pushed settlement is listed.
TEST(NewHeroDrawWiringTest, APushedSettlementIsListedInTheRegisteredHistory) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/draws.json"});
  NewHeroDrawWiring::Install();
  bed.Home().UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Home().Row("TreasureBowlRecordDialog");
  row.Package = {"Activity1029_TreasureBowl"};
  row.Component = "TreasureBowlRecordDialog";
  platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1029_TreasureBowl.json");
  ASSERT_TRUE(bed.LogIn());
  bed.Agent().Get<activity::TreasureBowlData>();
  ASSERT_TRUE(bed.Deliver("ActivityTreasurePotNotify",
                          R"({"TplID": 71, "Multiplier": 0, "History": [{"HistoryTS": 100, "Multiplier": 4, "ExtraAward": []}],)"
                          R"( "InfoList": [], "ExtraAward": [], "IsInit": true})"));
  auto task = ui::UIHelper::OpenDialog<activity::TreasureBowlRecordDialog>("TreasureBowlRecordDialog");
  bed.Loop().StepUntil([&] { return task.IsCompleted(); });
  std::shared_ptr<activity::TreasureBowlRecordDialog> d;
  bed.Loop().StepUntil([&] {
    d = std::dynamic_pointer_cast<activity::TreasureBowlRecordDialog>(
        ui::UIDialogManager::Instance().GetDialog("TreasureBowlRecordDialog"));
    return d && d->state == ui::State::Visible;
  });
  ASSERT_TRUE(d && d->state == ui::State::Visible);
  ASSERT_EQ(d->_list->NumItems(), 1);
  auto* record = dynamic_cast<activity::TreasureBowlRecordItem*>(d->_list->GetChildAt(0));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->_rate->Text(), "x4");
  ui::UIHelper::CloseDialog("TreasureBowlRecordDialog", true);
  bed.Loop().StepFrames(2);
  platform::UIPackage::RemovePackage("Activity1029_TreasureBowl");
}

}  // namespace
}  // namespace game
