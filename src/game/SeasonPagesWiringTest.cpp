#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

// After the real start-up the season shop pages open by their dialog names and the goods cell
// of the SeasonPages package is made as its class.
TEST(SeasonPagesWiring, TheStartUpRegistersTheShopPagesAndTheirCell) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name : {"ShopTemplate", "ShopTemplate1"}) EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://SeasonPages/Unit_ShopItem"));
}

}  // namespace
}  // namespace game
