#include "game/HeroGrowthWiring.h"

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/StarHRiseDialog.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemCells.h"

namespace game {
namespace {

class HeroGrowthWiringTest : public BootedGameTest {};

// Through the real start-up: the star rise opens by its row name from the program's packages,
// with the growth cells built as their classes and the loaders' hero cell in place.
TEST_F(HeroGrowthWiringTest, TheStarRiseOpensByItsRowWithTheGrowthCells) {
  EXPECT_EQ(item::ItemCells::Get().Url(item::ItemCellKind::Role), "ui://Common/Unit_Role");
  std::shared_ptr<ui::UIDialog> dialog;
  auto task = hero::OpenDialogByName("StarHRiseDialog");
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  dialog = task.Result();
  auto* rise = dynamic_cast<hero::StarHRiseDialog*>(dialog.get());
  ASSERT_NE(rise, nullptr);
  EXPECT_NE(rise->_role, nullptr);   // a UnitRoleSelect
  EXPECT_NE(rise->_stars, nullptr);  // a UnitStarQuality
  ASSERT_NE(rise->_role->_role, nullptr);
  EXPECT_NE(rise->_role->_role->stars, nullptr);
}

}  // namespace
}  // namespace game
