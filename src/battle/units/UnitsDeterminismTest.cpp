/*
 * Plays the same small battle from a given seed and compares digests of the end state. Equal seeds
 * must agree, and a different seed must not, which shows that the digest really depends on the
 * random draws.
 */
#include <gtest/gtest.h>

#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

// Waves, walking, pushes and the wall's HP pass: two runs from one seed reach the same state.
TEST(UnitsDeterminismTest, TwoRunsFromOneSeedAgree) {
  auto run = [](std::int32_t seed) {
    testkit::BattleWorldBuilder builder = testkit::UnitBuilder();
    builder.Seed(seed);
    builder.Tables().Add(testkit::EnemyRow(9001, 100, 1.5f)).Add(testkit::EnemyRow(9002, 300, 1));
    config::MapWave row;
    row.ID = 1;
    row.Wave = 1;
    row.EndTime = 20;
    row.Interval = 0.5f;
    row.SpawnMin = 1;
    row.SpawnMax = 3;
    row.NpcList = {9001, 9002};
    row.WeightList = {2, 1};
    row.Shape = SpawnShapeType::Square;
    row.SpawnParam = {16, 4};
    row.Offset = {0, 30};
    builder.Tables().SetWaves(1, {row});
    testkit::BattleHarness h = builder.Build();
    h.StartSystems();
    for (int frame = 0; frame < 300; ++frame) {
      h.Step(1.0f / 30);
      // Frames 0, 20, 40 and so on take 40 HP from the first enemy, so an enemy of 100 HP needs
      // three such changes.
      if (frame % 20 == 0 && h.world->enemyList.Count() > 0) {
        h.world->enemyList.Ref(0).actor.hp.change -= 40;
      }
    }
    // Guards against two empty worlds agreeing for lack of anything to compare.
    EXPECT_GT(h.world->enemyList.Count(), 0);
    return h.world->ComputeDigest();
  };
  EXPECT_EQ(run(5), run(5));
  EXPECT_NE(run(5), run(6));
}

}  // namespace
}  // namespace battle
