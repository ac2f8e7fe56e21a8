#include "game/ActivityDrawScreensWiring.h"

#include <gtest/gtest.h>

#include <any>

#include "activity/ActParam.h"
#include "activity/ads/AdComponent.h"
#include "activity/draws/ActivityCollectionAwardDialog.h"
#include "activity/draws/ActivityCollectionDialog.h"
#include "activity/draws/DrawWheelDialog.h"
#include "activity/draws/DrawWheelSlots.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

class ActivityDrawScreensWiringTest : public BootedGameTest {};

// Through the real start-up and its dialog rows and packages: the turntable opens by its row name
// with its ten slots made as slot cells; with no running season it shows "ActivityFinish" and
// closes.
TEST_F(ActivityDrawScreensWiringTest, TheTurntableOpensByRowNameWithItsSlotCells) {
  for (const char* name : {"DrawWheelDialog", "DrawWheelChooseDialog"}) EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::DrawWheelSlotItem::kUrl));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::DrawWheelChooseItem::kUrl));
  std::shared_ptr<activity::DrawWheelDialog> wheel;
  auto task = ui::UIHelper::OpenDialog<activity::DrawWheelDialog>("DrawWheelDialog", std::any(activity::ActParam(77, 1)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  wheel = task.Result();
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(wheel->_drawWheelSlots, nullptr);
  for (int i = 0; i < activity::DrawWheelDialog::MaxSlots; ++i) EXPECT_NE(wheel->_drawWheelSlots->GetSlot(i), nullptr) << i;
  EXPECT_TRUE(bed.StepUntil([] { return !ui::UIDialogManager::Instance().GetDialog("DrawWheelDialog"); }));
}

// The totem draw page opens by its row name from the real start-up with its draw buttons and
// advert button bound; its album, tip, reveal and poster rows are registered.
TEST_F(ActivityDrawScreensWiringTest, TheTotemPageOpensByRowNameWithItsButtons) {
  for (const char* name :
       {"ActivityCollectionDialog", "Activity8ADDialog", "ActivityCollectionAwardDialog", "ActivityCollectionSuitTipDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::CollectionSuitRewardItem::kUrl));
  auto task = ui::UIHelper::OpenDialog<activity::ActivityCollectionDialog>("ActivityCollectionDialog",
                                                                           std::any(activity::ActParam(78, 1)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::ActivityCollectionDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->_oneBtn, nullptr);
  EXPECT_NE(page->_tenBtn, nullptr);
  EXPECT_NE(page->_adComp, nullptr);
  EXPECT_NE(page->_time, nullptr);
}

}  // namespace
}  // namespace game
