#include "game/CampPartsWiring.h"

#include <gtest/gtest.h>

#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/buildings/CampServices.h"
#include "camp/parts/PartCells.h"
#include "camp/parts/PartCompose.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/parts/SlgPart.h"
#include "camp/testing/PartScreensBed.h"
#include "config/SystemJump.h"
#include "config/SystemJumpTable.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "item/ItemHelper.h"
#include "item/ItemServices.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"

namespace game {
namespace camp_parts_wiring_test {

class CampPartsWiringTest : public BootedGameTest {};

// Through the real start-up: the part dialogs are registered by name, the cells by package item,
// and the part tab and the item tips' part detail are filled.
TEST_F(CampPartsWiringTest, TheStartUpRegistersThePartScreens) {
  for (const char* name : {"PartDetailDialog", "PartItemChooseDialog", "PartInheritResultDialog", "PartWorkShopDialog",
                           "PartOneStepSynthesisDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(camp::CampServices::Get().assignPartPanel);
  EXPECT_TRUE(item::ItemServices::Get().openTip);
  const auto make = platform::UIObjectFactory::GetPackageItemExtension(camp::SlgPart::Url);
  ASSERT_TRUE(make);
  EXPECT_NE(dynamic_cast<camp::SlgPart*>(make().get()), nullptr);
}

// Through the real start-up, the sample packages' part screens: every part cell in the part tab,
// its compose panel and the compose result is the shared package's part cell with its item cell,
// so a worn part, the chosen part and the composed one show.
TEST_F(CampPartsWiringTest, TheSamplePartScreensShowTheirPartsInPartCells) {
  for (const char* file : {"testdata/ui/Common.json", "testdata/ui/Slb_CommonParts.json"}) {
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile(file)) << file;
  }
  const auto cell = [](platform::GObject* object) {
    auto* part = dynamic_cast<camp::PartItemComp*>(object);
    return part != nullptr && part->_item != nullptr;
  };
  auto tab = std::dynamic_pointer_cast<camp::SlgPart>(platform::UIPackage::CreateObject("Slb_Common", "Unit_Part"));
  ASSERT_NE(tab, nullptr);
  for (std::int32_t type = 1; type <= 5; ++type) {
    ASSERT_NE(tab->Slot(type), nullptr) << type;
    EXPECT_TRUE(cell(tab->Slot(type)->_equip)) << "slot " << type;
  }
  ASSERT_NE(tab->_compose, nullptr);
  for (camp::PartItemComp* c : {tab->_compose->_wearItem, tab->_compose->_chooseItem1, tab->_compose->_chooseItem2}) {
    EXPECT_TRUE(cell(c));
  }
  auto result = platform::UIPackage::CreateObject("Slb_Common", "PartInheritResultDialog");
  auto* widget = result ? dynamic_cast<platform::GComponent*>(result->AsCom()->GetChild("widget")) : nullptr;
  ASSERT_NE(widget, nullptr);
  for (const char* name : {"itemBefore", "itemAfter"}) EXPECT_TRUE(cell(widget->GetChild(name))) << name;
  tab->Dispose();
  result->Dispose();
}

// Through the real start-up: the part tab's shop button jumps through its jump row, loading the
// jump table itself when no screen before it has.
TEST_F(CampPartsWiringTest, ThePartShopButtonLoadsTheJumpTableItJumpsThrough) {
  for (const char* file : {"testdata/ui/Common.json", "testdata/ui/Slb_CommonParts.json"}) {
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile(file)) << file;
  }
  config::SystemJumpTable::Instance().Unload();
  auto tab = std::dynamic_pointer_cast<camp::SlgPart>(platform::UIPackage::CreateObject("Slb_Common", "Unit_Part"));
  ASSERT_TRUE(tab && tab->_shop);
  EXPECT_TRUE(tab->_shop->FireClick());
  EXPECT_TRUE(bed.StepUntil([] { return config::SystemJumpTable::Instance().IsLoaded(); }));
  // The row the jump reads is there for it.
  const config::SystemJump* row = config::SystemJumpTable::Instance().Get(camp::SlgPart::kShopJump);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->JumpDialog.empty());
  tab->Dispose();
}

class CampPartsWiringBedTest : public camp::PartScreensBed {
 protected:
  void SetUp() override {
    PartScreensBed::SetUp();
    item::ItemServices::Reset();
    CampPartsWiring::Install();
    ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  }
  void TearDown() override {
    PartScreensBed::TearDown();
    item::ItemServices::Reset();
  }
};

// The host screens' slot drives the tab: a one-key put-on reaches the local server.
TEST_F(CampPartsWiringBedTest, ThePartPanelSlotShowsTheTabAndItsRequestsReachTheServer) {
  Parts({Part("s1", 1101, 0), Part("s2", 3101, 0)});
  auto tab = Make<camp::SlgPart>("Unit_Part");
  ASSERT_NE(tab, nullptr);
  std::int32_t switchedTo = 0;
  camp::CampServices::Get().assignPartPanel(*tab, 501, true, [&](std::int32_t camp) { switchedTo = camp; });
  EXPECT_EQ(tab->_campId, 501);
  EXPECT_EQ(tab->_candidates.size(), 2u);
  Tap(tab->_oneKeyPutOn);
  const auto sent = Requests(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].uidList, (std::vector<std::string>{"s1", "s2"}));
  Tap(tab->_rightBtn);
  EXPECT_EQ(switchedTo, 502);
  // A control that is no part tab is left alone.
  core::LogCapture log;
  platform::GComponent other;
  camp::CampServices::Get().assignPartPanel(other, 501, false, {});
  EXPECT_TRUE(log.Contains("no part tab"));
}

// The barracks screen's part tab button shows the tab through the slot, and the tab's arrows
// move the screen to the next barracks.
TEST_F(CampPartsWiringBedTest, TheBarracksScreensPartTabFollowsItsCamp) {
  Season(5);
  Parts({Part("w", 1101, 502)});
  auto tab = Make<camp::SlgPart>("Unit_Part");
  ASSERT_NE(tab, nullptr);
  camp::SlgBuildingCoachDialog screen;
  screen._campID = 501;
  screen._part = tab.get();
  auto tabs = std::make_shared<platform::GList>();
  for (const char* name : {"info", "part"}) {
    auto button = std::make_shared<platform::GButton>();
    button->SetName(name);
    tabs->AddChild(button);
  }
  screen._tabLst = tabs.get();
  screen.Refresh();
  ASSERT_NE(tabs->GetChild("part"), nullptr);
  Tap(tabs->GetChild("part"));
  EXPECT_EQ(tab->_campId, 501);
  EXPECT_EQ(tab->_stateButton->SelectedIndex(), 0);  // a bare unit
  Tap(tab->_rightBtn);
  EXPECT_EQ(screen._campID, 502);
  EXPECT_EQ(tab->Slot(1)->_hasEquip->SelectedIndex(), 2);
  screen._tabLst = nullptr;
  screen._part = nullptr;
}

// The item tip of a part opens the detail for viewing only.
TEST_F(CampPartsWiringBedTest, ThePartItemTipShowsTheRowForViewingOnly) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  item::ItemHelper::ShowItemTip(*agent, 1102, 1).Forget();
  auto detail = Opened<camp::PartDetailDialog>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->_curchoosePart->_itemName->Text(), "Cannon II");
  EXPECT_EQ(detail->_curchoosePart->_state->SelectedIndex(), static_cast<int>(camp::PartBtnState::See));
  EXPECT_TRUE(Requests().empty());
}

}  // namespace camp_parts_wiring_test
}  // namespace game
