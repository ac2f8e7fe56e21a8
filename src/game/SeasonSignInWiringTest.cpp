#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

// After the real start-up the season day sign-in page opens by its dialog name and the day
// cell and line tab of its package are made as their classes.
TEST(SeasonSignInWiring, TheStartUpRegistersTheSignInPageAndItsCells) {
  BootTestBed bed;  // GameStartup::Install
  EXPECT_TRUE(DialogRegistry::Has("ActivitySignInDialog"));
  for (const char* url : {"ui://SeasonSignIn/Unit_DaySignInItem", "ui://SeasonSignIn/Unit_MonthSignInTab"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

}  // namespace
}  // namespace game
