#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace detail_BuildingBoardInfoScreensWiringTest {

// After the real start-up the building board's pop-up screens open by their row names (the main
// screen opens them so) and the handbook's rows and the quick build's card build as their classes.
TEST(BuildingBoardInfoScreensWiringTest, TheStartUpRegistersTheBoardsPopUpScreens) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name : {"ActChoiSanDetailsDialog", "ActChoiSanHandbookDialog", "ActChoiSanQuickBuildDialog", "ActChoiSanSettlementDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {"ui://Activity1017_ChoiSanDau/Unit_jiangli", "ui://Activity1017_ChoiSanDauInfo/Unit_Item"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

}  // namespace detail_BuildingBoardInfoScreensWiringTest
}  // namespace game
