#include <gtest/gtest.h>

#include "game/testing/BootTestBed.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/StarReturnDialog.h"
#include "hero/ui/StarVRiseDialog.h"
#include "hero/ui/UnitRole.h"
#include "ui/UIDialogManager.h"
#include "platform/engine/testing/LogCapture.h"

namespace game {
namespace {

// Through the real start-up: the star return opens by its row name as the hero detail's reset
// button opens it (the hero view, on the level page), and the target rise as the star-up screen
// opens it.
TEST(HeroGrowthPagesWiringTest, TheStarReturnAndTheTargetRiseOpenByTheirRows) {
  platform::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));

  bool assigned = false;
  hero::StarReturnReqHeroUID() = "h1";
  auto task = hero::OpenDialogByName("StarReturnDialog", [&](ui::UIDialog& d) {
    auto* view = dynamic_cast<hero::IHeroAssginDialog*>(&d);
    ASSERT_NE(view, nullptr);
    view->Assgin(hero::HeroWrapInfo(), 1);
    assigned = true;
  });
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(assigned);
  auto* back = dynamic_cast<hero::StarReturnDialog*>(ui::UIDialogManager::Instance().GetDialog("StarReturnDialog").get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->_tabPage, hero::StarReturnDialog::Page::ReturnLevel);
  EXPECT_NE(back->_useBtn, nullptr);
  ASSERT_NE(back->_role1, nullptr);
  EXPECT_NE(back->_role1->role, nullptr);  // a UnitRole inside the hero block

  auto rise = hero::OpenDialogByName("StarVRiseDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return rise.IsCompleted(); }));
  auto* target = dynamic_cast<hero::StarVRiseDialog*>(rise.Result().get());
  ASSERT_NE(target, nullptr);
  EXPECT_NE(dynamic_cast<hero::IStarVRiseDialog*>(target), nullptr);
  EXPECT_NE(target->_addBtn, nullptr);  // the plus button's class from its package item
  EXPECT_NE(target->_minusBtn, nullptr);
}

}  // namespace
}  // namespace game
