#include "game/ChickenShopWiring.h"

#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace detail_ChickenShopWiringTest {

// After the real start-up the farm's shop, overview and small screens open by their row names
// (the farm page's buttons open them so) and their rows build as their own classes.
TEST(ChickenShopWiringTest, TheStartUpRegistersTheFarmsSmallScreens) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name :
       {"ChickenShopDialog", "ChickenOverviewDialog", "ChickenBuyCommonDialog", "ChickenBreedDialog", "ChickenAdDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {"ui://Activity1006_ChickenShop/Unit_ChickenBuyItem",
                          "ui://Activity1006_ChickenShop/Unit_ChickOverviewItem", "ui://Activity1006_ChickenShop/Unit_Money"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

}  // namespace detail_ChickenShopWiringTest
}  // namespace game
