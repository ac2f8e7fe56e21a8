#include "game/CookingBoardWiring.h"

#include <gtest/gtest.h>

#include <any>

#include "activity/ActParam.h"
#include "activity/board/cooking/CuisineMainDialog.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up and its dialog rows and packages: the cooking page opens by its row
// name with its controls bound, and its floating side-dish cells are made as their class.
TEST(CookingBoardWiringTest, TheCookingPageOpensByRowNameWithItsCells) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"CuisineMainDialog", "CuisineMaxShowDialog", "CuisineSettlementDialog", "CuisineResultDialog",
                           "StadiumDialog", "CountdownDialog", "StadiumPopupsDialog", "StadiumRecordsDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1021_XiaoDangJiaStadium/Unit_ItemFoodResult"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1021_XiaoDangJiaStadium/Unit_StadiumSeat"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1021_XiaoDangJiaStadium/Unit_StadiumPlayer"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Activity1021_XiaoDangJiaStadium/Unit_StadiumRecord"));
  auto task = ui::UIHelper::OpenDialog<activity::CuisineMainDialog>("CuisineMainDialog", std::any(activity::ActParam(21)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::CuisineMainDialog> page = task.Result();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->_cut, nullptr);
  EXPECT_NE(page->_state, nullptr) << "the cut button's own state controller";
  EXPECT_NE(page->_sideDishList, nullptr);
  EXPECT_NE(page->CreateSideDishItem(), nullptr);
  ui::UIHelper::CloseDialog("CuisineMainDialog", true);
}

}  // namespace
}  // namespace game
