#include "game/SaveAQiuRewardWiring.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/BeatBossRewardDialog.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up, its dialog rows and packages: the screens are registered, the
// cells are made as their classes, and the boss preview opens by its row name.
TEST(SaveAQiuRewardWiringTest, TheScreensOpenByRowNameFromTheStartUpsPackage) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"BeatBossRewardDialog", "SaveAQiuCongratulationsDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {"ui://Activity1023_SaveAQiu/Unit_Boss", "ui://Activity1023_SaveAQiu/Unit_RewardItem"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
  auto task = ui::UIHelper::OpenDialog<activity::BeatBossRewardDialog>("BeatBossRewardDialog", std::any(activity::ActParam(23)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::BeatBossRewardDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(bed.StepUntil([&] { return page->state == ui::State::Visible; }));
  EXPECT_NE(page->_list, nullptr);
  EXPECT_NE(page->_backBtn, nullptr);
  ui::UIHelper::CloseDialog("BeatBossRewardDialog", true);
}

}  // namespace
}  // namespace game
