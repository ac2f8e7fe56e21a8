#include "game/CampFlagsWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "camp/base/SlgCampHuds.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/flags/SlgFlagInfoDialog.h"
#include "camp/flags/SlgFlagScreens.h"
#include "camp/flags/SlgFlagWidgets.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "camp/flags/SlgTownGateFlag.h"
#include "camp/flags/testing/FlagScreenBed.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "item/ItemServices.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "social/rank/RankScreenServices.h"
#include "ui/UIDialogManager.h"
#include "ui/UITemplate.h"

namespace game {
namespace {

// Through the real start-up: the flag screens open by their row names from the Slb_TownGate
// package, the flag cells are built for their package items and the flag views are filled.
TEST(CampFlagsWiringTest, TheFlagScreensCellsAndViewsAreWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"SlgFlagInfoDialog", "SlgFlagUpgradeDialog", "SlgPlantFlagDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    const ui::UITemplateRow* row = ui::UITemplateSource::Find(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->Package, std::vector<std::string>{"Slb_TownGate"});
  }
  EXPECT_TRUE(camp::CampServices::Get().assignFlagSlot);
  EXPECT_TRUE(camp::CampServices::Get().assignGateFlags);
  EXPECT_TRUE(social::RankScreenServices::Get().assignFlagAttr);
  const auto made = [](const char* url) {
    const auto& make = platform::UIObjectFactory::GetPackageItemExtension(url);
    return make ? make() : nullptr;
  };
  EXPECT_NE(dynamic_cast<camp::SlgPlantFlagItem*>(made("ui://Slb_TownGate/Unit_Flag").get()), nullptr);
  EXPECT_NE(dynamic_cast<camp::SlgFlagItem*>(made("ui://Slb_TownGate/Unit_FlagUp").get()), nullptr);
  EXPECT_NE(dynamic_cast<camp::UnitFlagAttrItem*>(made("ui://RankList/Unit_attribute").get()), nullptr);
  EXPECT_NE(dynamic_cast<camp::SlgFlagStarPopup*>(made("ui://Slb_TownGate/Unit_StarInfoTip").get()), nullptr);
  EXPECT_NE(dynamic_cast<camp::SlgFlagOverviewPopup*>(made("ui://Slb_TownGate/Unit_FlagTip").get()), nullptr);
  for (const char* name : {"SlgFlagPreviewDialog", "SlgNewFlagDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    const ui::UITemplateRow* row = ui::UITemplateSource::Find(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->Package, std::vector<std::string>{"Slb_TownGate"});
  }
  EXPECT_TRUE(camp::CampServices::Get().assignFlagOverview);
}

// The town gate's overview popup through its slot, and the item tip of a flag item.
TEST(CampFlagsWiringTest, TheOverviewPopupAndTheFlagItemTipAreTheFlagViews) {
  camp::FlagScreenBed bed;
  CampFlagsWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  bed.Flags(R"({"Id": 301, "Star": 1, "Active": true})", R"({"Id": 1, "FlagId": 301, "Unlock": true})");
  auto popup =
      std::dynamic_pointer_cast<camp::SlgFlagOverviewPopup>(platform::UIPackage::CreateObject("Slb_TownGate", "Unit_FlagTip"));
  ASSERT_NE(popup, nullptr);
  camp::CampServices::Get().assignFlagOverview(*popup);
  EXPECT_EQ(popup->_skillIds, std::vector<std::int32_t>{12});
  ASSERT_TRUE(item::ItemServices::Get().openTip);
  item::ItemServices::Get().openTip(item::ItemTipKind::SlgFlag, 301);
  auto tip = bed.Shown<camp::SlgFlagPreviewDialog>("SlgFlagPreviewDialog");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->_flagId, 301);
  EXPECT_EQ(tip->_skillId, 13);  // its highest star, 2
}

// The town gate's panel through its slot: the row shows the slots, a tap on a planted slot
// opens the info screen registered at start-up; the flag-slot HUD opens the planting screen
// for its slot, which plants at the local server.
TEST(CampFlagsWiringTest, TheGatePanelAndTheHudSlotReachTheFlagScreens) {
  camp::FlagScreenBed bed;
  CampFlagsWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  bed.Flags(R"({"Id": 301, "Star": 0, "Active": true}, {"Id": 302, "Star": 0, "Active": true})",
            R"({"Id": 1, "FlagId": 301, "Unlock": true}, {"Id": 2, "FlagId": 0, "Unlock": true})");
  auto panel = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Slb_TownGate", "FlagRow"));
  ASSERT_NE(panel, nullptr);
  camp::CampServices::Get().assignGateFlags(*panel, -1, 0);
  auto* list = dynamic_cast<platform::GList*>(panel->GetChild("list"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->NumChildren(), 2);
  camp::FlagScreenBed::Tap(list->GetChildAt(0));
  auto info = bed.Shown<camp::SlgFlagInfoDialog>("SlgFlagInfoDialog");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->_topInfo->_nameLabel->Text(), "Eagle");
  // A second call keeps drawing through the same row.
  camp::CampServices::Get().assignGateFlags(*panel, 2, 302);
  EXPECT_EQ(dynamic_cast<camp::SlgPlantFlagItem*>(list->GetChildAt(1))->_title->Text(), "Lion");

  // The flag-slot HUD of the empty slot 2 opens the planting page of that slot.
  camp::SlgFlagHud hud;
  hud._slotId = 2;
  hud.OnRefresh();  // as the base scene draws the HUD: its tap goes to the slot
  EXPECT_TRUE(hud.FireClick());
  auto plant = bed.Shown<camp::SlgPlantFlagDialog>("SlgPlantFlagDialog");
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->_pageType, camp::SlgPlantFlagDialog::PageType::Plant);
  EXPECT_EQ(plant->_curSelectSlotId, 2);
  plant->SwitchSelectFlag(camp::SlgBuildingHelper::GetFlag(bed.Camp().Agent(), 302));
  camp::FlagScreenBed::Tap(plant->_plantBtn);
  const auto sent = bed.Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampFlagRequestType::CampFlagReqSetFlag);
  EXPECT_EQ(sent[0].FlagId, 302);
  EXPECT_EQ(sent[0].SlotId, 2);
}

}  // namespace
}  // namespace game
