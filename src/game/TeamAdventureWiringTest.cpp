#include "game/TeamAdventureWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "game/testing/BootTestBed.h"

namespace game {
namespace team_adventure_wiring_test {

TEST(TeamAdventureWiringTest, TheStartUpGivesTheRankPagesThePhase) {
  BootTestBed bed;
  const auto& phase = activity::ActivityServices::Get().rank.teamAdventureState;
  ASSERT_TRUE(phase);
  EXPECT_EQ(phase(987654), 0) << "a season without a row has no phase";
}

}  // namespace team_adventure_wiring_test
}  // namespace game
