/*
 * Runs a small set of battle systems in a test world and compares state digests, to check that a
 * battle repeats exactly from its seed. One system changes units and draws random numbers in its
 * update, another moves the same enemy list in the fixed update, and both work on the world they
 * were constructed with. A helper builds a fresh world per run and collects its digests, which the
 * tests compare across equal and different seeds. The last test needs no systems: it edits one
 * unit by hand and watches the digest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ShieldHelper.h"
#include "battle/core/TimeSystem.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

// Draws from every source the world hands out, spawns, hurts and removes
// units, and reads the device clock, so that a digest covers them all.
class DeterminismChurnSystem final : public core::IUpdateSystem {
 public:
  explicit DeterminismChurnSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override {
    BattleWorld& w = *world_;
    const int spawn = w.EngineRandom().Next(0, 3);
    for (int i = 0; i < spawn; ++i) {
      const UID uid = testkit::AddUnit(w, IDType::Enemy, w.tsRandom.Next(100, 200));
      Actor& a = w.GetActor(uid);
      a.hp.max = a.hp.val = 50 + w.random->Next(0, 50);
      a.body.pos = {w.EngineRandom().Range(-10.0f, 10.0f), 20.0f, 0.0f};
      if (w.GlobalRandom().NextDouble() < 0.3) ShieldHelper::AddShiled(a.hp, 1, 20, 20, 0);
    }
    for (int i = 0; i < w.enemyList.Count(); ++i) {
      Actor& a = w.enemyList.Ref(i).actor;
      // The negative amount is only queued here; hp.val is compared with 0 further down, after
      // ApplyChange.
      ActorHelper::AddHPChange(a, -w.random->NextDouble() * 30, false);
    }
    // Made even when the list is empty, so each update asks the world for a generator exactly
    // once.
    auto placement = w.NewRandom();
    if (w.enemyList.Count() > 0) {
      Actor& picked = w.enemyList.Ref(placement->Next(0, w.enemyList.Count())).actor;
      // The remainder stays below 1000, which a float holds exactly; a full millisecond count
      // would be rounded.
      picked.move.distLimit = static_cast<float>(w.UnixTimeMS() % 1000);
    }
    // HP changes apply; the dead leave their list, last first.
    for (int i = w.enemyList.Count() - 1; i >= 0; --i) {
      // Going backwards, a removal at i disturbs only positions already handled. The reference
      // must not be used after RemoveAt.
      Actor& a = w.enemyList.Ref(i).actor;
      a.hp.ApplyChange();
      ShieldHelper::ApplyShiledTags(a, false);
      if (a.hp.val <= 0) w.enemyList.RemoveAt(i);
    }
    // The result is dropped on purpose: the draw itself advances this generator.
    w.tsRandomFake.Next(0, 10);
  }

 private:
  BattleWorld* world_;
};

class DeterminismMoveSystem final : public core::IFixedUpdateSystem {
 public:
  explicit DeterminismMoveSystem(BattleWorld& world) : world_(&world) {}
  void OnFixedUpdate(float dt) override {
    for (int i = 0; i < world_->enemyList.Count(); ++i) world_->enemyList.Ref(i).actor.body.pos.y -= 3.0f * dt;
  }

 private:
  BattleWorld* world_;
};

BattleSystemRegistry DeterminismSystems() {
  BattleSystemRegistry registry;
  registry.Register<TimeSystem>("TimeSystem");
  registry.Register<DeterminismChurnSystem>("EnemySpawnSystem");
  registry.Register<DeterminismMoveSystem>("EnemyMoveSystem2");
  return registry;
}

std::vector<std::uint64_t> RunDeterminismDigests(std::int32_t seed, int frames) {
  testkit::BattleWorldBuilder builder;
  builder.Seed(seed);
  testkit::BattleHarness h = builder.Build();
  const BattleSystemRegistry registry = DeterminismSystems();
  h.StartSystems(registry);
  // Entry 0 is the state before any step, so entry f follows f steps and 240 frames give 241
  // digests.
  std::vector<std::uint64_t> digests{h.world->ComputeDigest()};
  for (int f = 0; f < frames; ++f) {
    // Uneven steps: frames 0, 1 and 2 take 0.033, 0.016 and 0.016 seconds, then the pattern
    // repeats.
    h.Step(f % 3 == 0 ? 0.033f : 0.016f);
    digests.push_back(h.world->ComputeDigest());
  }
  return digests;
}

TEST(BattleDeterminismTest, TwoWorldsFromOneSeedAgreeEveryFrame) {
  const std::vector<std::uint64_t> a = RunDeterminismDigests(20240601, 240);
  const std::vector<std::uint64_t> b = RunDeterminismDigests(20240601, 240);
  ASSERT_EQ(a.size(), b.size());
  // Stops at the first mismatch, since later frames build on the state that already differs.
  for (std::size_t f = 0; f < a.size(); ++f) ASSERT_EQ(a[f], b[f]) << "the runs part at frame " << f;
  // The state moves on: consecutive frames differ.
  for (std::size_t f = 1; f < a.size(); ++f) EXPECT_NE(a[f], a[f - 1]) << f;
}

TEST(BattleDeterminismTest, AnotherSeedPartsTheRuns) {
  const std::vector<std::uint64_t> a = RunDeterminismDigests(1, 30);
  const std::vector<std::uint64_t> b = RunDeterminismDigests(2, 30);
  // No step has run at the front entry, so the seed alone must make the difference.
  EXPECT_NE(a.front(), b.front()) << "the generators' start states are part of the digest";
  EXPECT_NE(a.back(), b.back());
}

TEST(BattleDeterminismTest, TheDigestSeesUnitStateAndListOrder) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BattleWorld& w = *h.world;
  const UID a = testkit::AddUnit(w, IDType::Enemy, 1);
  testkit::AddUnit(w, IDType::Enemy, 2);
  const std::uint64_t before = w.ComputeDigest();
  w.GetActor(a).status.Add(config::StatusTag::Hide, 1);
  const std::uint64_t hidden = w.ComputeDigest();
  EXPECT_NE(before, hidden);
  w.GetActor(a).status.Remove(config::StatusTag::Hide, 1);
  // Counters made but back at 0 are not the same state as never made.
  EXPECT_NE(w.ComputeDigest(), before);
  // Computing a digest must not itself change what the next one sees.
  EXPECT_EQ(w.ComputeDigest(), w.ComputeDigest());
}

}  // namespace
}  // namespace battle
