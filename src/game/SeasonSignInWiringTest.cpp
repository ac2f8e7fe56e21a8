#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

// After the real start-up the season day sign-in and pass pages open by their dialog names and
// the cells of their packages are made as their classes.
TEST(SeasonSignInWiring, TheStartUpRegistersTheSignInAndPassPagesAndTheirCells) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name :
       {"ActivitySignInDialog", "BattlePassTemplate", "HalloweenBPDialog", "BattlePassMultiTemplate", "MultiBattlePassDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url :
       {"ui://SeasonSignIn/Unit_DaySignInItem", "ui://SeasonSignIn/Unit_MonthSignInTab", "ui://SeasonPass/Unit_BattlePassItem",
        "ui://SeasonPass/Unit_Item", "ui://SeasonPass/Unit_BattlePassMultiItem"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

}  // namespace
}  // namespace game
