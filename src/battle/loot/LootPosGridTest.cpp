// The grid scatter: points of a grid over a disc, lifted ones moved to the limit line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/loot/LootPosHelper.h"
#include "battle/testing/BattleWorldBuilder.h"

namespace battle {
namespace {

TEST(LootPosGridTest, GridPointsWithinTheWidenedRadiusComeInRandomOrderUpToTheNumberAsked) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BattleWorld& w = *h.world;
  const platform::Vector3 center(10, 20, 1);
  // Radius 1 widens to 2; a step of 2 gives offsets -2, 0, 2: the cross of five points.
  auto all = LootPosHelper::GetPos2(w, center, 1, 1, {0, -100, 0}, 50);
  ASSERT_EQ(all.size(), 5u);
  auto key = [](const platform::Vector3& p) { return std::make_pair(p.x, p.y); };
  std::sort(all.begin(), all.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
  const std::vector<platform::Vector3> cross = {{8, 20, 1}, {10, 18, 1}, {10, 20, 1}, {10, 22, 1}, {12, 20, 1}};
  EXPECT_EQ(all, cross);

  EXPECT_EQ(LootPosHelper::GetPos2(w, center, 1, 1, {0, -100, 0}, 3).size(), 3u);
  EXPECT_TRUE(LootPosHelper::GetPos2(w, center, 1, 1, {0, -100, 0}, 0).empty());

  // Offsets below the limit (-1) move onto it, at a random x within the widened radius.
  const auto lifted = LootPosHelper::GetPos2(w, center, 1, 1, {0, -1, 0}, 50);
  ASSERT_EQ(lifted.size(), 5u);
  EXPECT_EQ(std::count_if(lifted.begin(), lifted.end(), [](auto& p) { return p.y == 19; }), 1);
  for (const auto& p : lifted) {
    EXPECT_GE(p.y, 19);
    EXPECT_LE(std::fabs(p.x - 10), 2.0f);
  }

  // A spacing that makes no grid answers none instead of looping for ever.
  for (float spacing : {0.0f, -1.0f, std::nanf(""), 1e-6f}) {
    SCOPED_TRACE(spacing);
    EXPECT_TRUE(LootPosHelper::GetPos2(w, center, 5, spacing, {}, 10).empty());
  }
}

}  // namespace
}  // namespace battle
