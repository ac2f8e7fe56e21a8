#include "game/BattleExperienceWiring.h"

#include <gtest/gtest.h>

#include "battle/modes/BattleExperience.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"

namespace game {
namespace {

// Through the real start-up: the experience scene's component has every step it runs, and its
// screen is a registered dialog.
TEST(BattleExperienceWiringTest, TheStartUpFillsTheExperienceScenesSetUp) {
  BootTestBed bed;
  const battle::BattleExperience::Setup& setup = battle::BattleExperience::DefaultSetup();
  EXPECT_TRUE(setup.initUI && setup.loadPackageUntilSucceed && setup.loadCommons && setup.loadTables && setup.openDialog);
  EXPECT_TRUE(DialogRegistry::Has("BattleExperienceDialog"));
}

}  // namespace
}  // namespace game
