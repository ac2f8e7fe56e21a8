#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

// After the real start-up the season gift, collection gift and hunting pages open by their
// dialog names, and the gift cell of the SeasonPages package is made as its class.
TEST(SeasonGiftWiring, TheStartUpRegistersTheGiftCollectionAndHuntingPages) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name : {"MoneyGiftTemple", "CollectionGiftTemplate", "TemplateCollectionGiftDialog", "HuntingTemplate",
                           "HuntingShopTemplate", "HuntingGiftTemplate"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://SeasonPages/Unit_GiftItem"));
}

}  // namespace
}  // namespace game
