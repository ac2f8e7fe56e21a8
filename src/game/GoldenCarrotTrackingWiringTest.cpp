#include "game/GoldenCarrotTrackingWiring.h"

#include <gtest/gtest.h>

#include <any>

#include "activity/ActParam.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingDialog.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingRewardPreviewDialog.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up and its dialog rows and packages: the search board opens by its row
// name with its nine cells made as their class, and its info button opens the reward preview.
TEST(GoldenCarrotTrackingWiringTest, TheBoardOpensByRowNameWithItsCellsAndItsPreview) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("GoldenCarrotTrackingDialog"));
  EXPECT_TRUE(DialogRegistry::Has("GoldenCarrotTrackingRewardPreviewDialog"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1023_GoldenCarrotTracking/GoldenCarrot_Item"));
  auto task = ui::UIHelper::OpenDialog<activity::GoldenCarrotTrackingDialog>("GoldenCarrotTrackingDialog", std::any(activity::ActParam(23)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::GoldenCarrotTrackingDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->_list, nullptr);
  ASSERT_TRUE(bed.StepUntil([&] { return page->state == ui::State::Visible; }));
  EXPECT_EQ(page->_list->NumItems(), 9);
  for (int cell = 0; cell < 9; ++cell) EXPECT_NE(page->Grid(cell), nullptr) << cell;
  ASSERT_NE(page->_autoBtn, nullptr);
  ASSERT_NE(page->_btnInfo, nullptr);
  ASSERT_TRUE(page->_btnInfo->FireClick());
  ASSERT_TRUE(bed.StepUntil([] {
    auto preview = ui::UIDialogManager::Instance().GetDialog("GoldenCarrotTrackingRewardPreviewDialog");
    return preview && preview->state == ui::State::Visible;
  }));
  ui::UIHelper::CloseDialog("GoldenCarrotTrackingRewardPreviewDialog", true);
  ui::UIHelper::CloseDialog("GoldenCarrotTrackingDialog", true);
}

}  // namespace
}  // namespace game
