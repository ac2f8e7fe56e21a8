/*
 * Checks both castle limits just below and exactly at their values, and that a missing stage
 * counts as full.
 */
#include "clan/ClanPowerHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/SlgSeasonStage.h"

namespace clan {
namespace {

TEST(ClanPowerHelperTest, TheTerritoryIsFullAtTheStagesLimitsAndWithoutAStage) {
  config::SlgSeasonStage stage;
  stage.CastleLimit = 3;
  stage.TempCastleLimit = 2;
  EXPECT_FALSE(ClanPowerHelper::OccupyFull(2, &stage));
  EXPECT_TRUE(ClanPowerHelper::OccupyFull(3, &stage));
  EXPECT_TRUE(ClanPowerHelper::OccupyFull(0, nullptr));
  // Only non-zero end times count, so this list holds one temporary castle out of three, below the
  // limit of 2.
  const std::vector<std::uint32_t> oneTemporary{0, 500, 0};
  const std::vector<std::uint32_t> twoTemporary{700, 500, 0};
  EXPECT_FALSE(ClanPowerHelper::TempOccupyFull(oneTemporary, &stage));
  EXPECT_TRUE(ClanPowerHelper::TempOccupyFull(twoTemporary, &stage));
  // With a limit of 0, no castles at all already reach it.
  stage.TempCastleLimit = 0;
  EXPECT_TRUE(ClanPowerHelper::TempOccupyFull({}, &stage));
  EXPECT_TRUE(ClanPowerHelper::TempOccupyFull(oneTemporary, nullptr));
}

}  // namespace
}  // namespace clan
