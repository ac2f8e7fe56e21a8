#include "game/CookingBoardWiring.h"

#include <gtest/gtest.h>

#include <any>

#include "activity/ActParam.h"
#include "activity/board/cooking/CuisineMainDialog.h"
#include "activity/board/cooking/StadiumRecordDialogs.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

class CookingBoardWiringTest : public BootedGameTest {};

// Through the real start-up and its dialog rows and packages: the cooking page opens by its row
// name with its controls bound, and its floating side-dish cells are made as their class.
TEST_F(CookingBoardWiringTest, TheCookingPageOpensByRowNameWithItsCells) {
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

// Through the real start-up: the ranking popup opens by its row name from its two packages, with
// its lists bound and a ranking row made as its class (its head from the head package).
TEST_F(CookingBoardWiringTest, TheRankingPopupOpensByRowNameWithItsRows) {
  auto task = ui::UIHelper::OpenDialog<activity::StadiumPopupsDialog>("StadiumPopupsDialog", std::any(activity::ActParam(21)));
  ASSERT_TRUE(bed.StepUntil([&] { return task.IsCompleted(); }));
  std::shared_ptr<activity::StadiumPopupsDialog> popup = task.Result();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->_list, nullptr);
  ASSERT_NE(popup->_recordList, nullptr);
  EXPECT_EQ(popup->_list->NumItems(), 0) << "no bouts held";
  auto row = platform::UIPackage::CreateObjectFromURL(popup->_list->DefaultItem());
  auto* item = dynamic_cast<activity::StadiumPlayerItem*>(row.get());
  ASSERT_NE(item, nullptr);
  EXPECT_NE(item->_player, nullptr);
  EXPECT_NE(item->_item, nullptr);
  ui::UIHelper::CloseDialog("StadiumPopupsDialog", true);
}

}  // namespace
}  // namespace game
