// The placement's shuffle: a list permuted in place from the battle's new random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/loot/LootPosHelper.h"
#include "battle/testing/BattleWorldBuilder.h"

namespace battle {
namespace {

TEST(LootPosShuffleTest, AListIsPermutedInPlaceAndOneOfFewerThanTwoIsLeftAlone) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BattleWorld& w = *h.world;
  std::vector<platform::Vector3> ordered;
  for (int i = 0; i < 12; ++i) ordered.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
  const auto key = [](const platform::Vector3& p) { return p.x; };

  std::set<float> firsts;
  bool moved = false;
  for (int round = 0; round < 40; ++round) {
    std::vector<platform::Vector3> list = ordered;
    LootPosHelper::Shuffle(w, list);
    moved = moved || list != ordered;
    firsts.insert(key(list.front()));
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    EXPECT_EQ(list, ordered) << "round " << round;  // the same points, none lost or doubled
  }
  EXPECT_TRUE(moved);
  // Every place takes part in the swaps, the first one too.
  EXPECT_GT(firsts.size(), 1u);

  std::vector<platform::Vector3> none;
  LootPosHelper::Shuffle(w, none);
  EXPECT_TRUE(none.empty());
  std::vector<platform::Vector3> one = {{3, 4, 5}};
  LootPosHelper::Shuffle(w, one);
  EXPECT_EQ(one, (std::vector<platform::Vector3>{{3, 4, 5}}));
}

}  // namespace
}  // namespace battle
