// The buff update pass: 500 enemies carrying 5 buffs each (attribute buffs,
// a damage-over-time tick, a distance-scaled buff and a graphless plain
// buff), stepped frame after frame, with the heap allocations per frame.
//   battle_buffs_bench --benchmark_filter=BuffUpdate
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "BattleBenchKit.h"
#include "BenchAllocations.h"
#include "battle/buff/BuffHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleEnums.h"
#include "battle/core/BattleWorld.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/EnemySystems.h"

namespace {

// Attribute buffs 1 and 4 (an Attack block each), a damage-over-time tick (2),
// the distance-scaled buff (3) and a graphless plain buff (5), up to 3 layers each.
void AddBuffBenchRows(battle::testkit::InMemoryBattleTables& tables) {
  using battle::testkit::BuffRowOf;
  config::Buff rows[] = {BuffRowOf(1, "StaticBuffProcess", 0, -1, 0, 3),
                         BuffRowOf(2, "BuffDamageOnInterval", battle::FlagValue(config::BuffTag::CasterAttr), -1, 0.5f, 3),
                         BuffRowOf(3, "Buff6006", 0, -1, 0, 3), BuffRowOf(4, "StaticBuffProcess", 0, -1, 1.0f, 3),
                         BuffRowOf(5, "", 0, -1, 0.25f, 3)};
  rows[0].StatusList = {static_cast<config::StatusTag>(11)};
  rows[3].StatusList = {static_cast<config::StatusTag>(2)};
  for (config::Buff& row : rows) tables.Add(std::move(row));
  battle::Attribute block;
  block[battle::AttributeType::Attack] = 5;
  tables.AddAttrib(5, 1, block);
  tables.AddAttrib(5, 4, block);
}

battle::testkit::BattleHarness MakeBuffWorld(int enemies) {
  battle::testkit::BattleHarness h = bench::BattleBenchWorld([](battle::testkit::BattleWorldBuilder& b) {
    b.Processes(battle::testkit::BuffTestRegistry());
    AddBuffBenchRows(b.Tables());
  });
  battle::BattleWorld& world = *h.world;
  for (int i = 0; i < enemies; ++i) {
    battle::Actor& enemy = battle::testkit::AddEnemyAt(world, {0, static_cast<float>(i % 19), 0}, 1e12);
    battle::testkit::EnsureAttribute(enemy)[battle::AttributeType::HPMax] = 1e12;
    auto snapshot = battle::AttributeHelper::Alloc();
    (*snapshot)[battle::AttributeType::Attack] = 10;
    for (std::int32_t id = 1; id <= 5; ++id) battle::BuffHelper::AddBuff(world, 0, snapshot, enemy, id, -1);
  }
  return h;
}

void BM_BuffUpdatePass(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  battle::testkit::BattleHarness h = MakeBuffWorld(enemies);
  battle::BattleWorld* world = h.world.get();
  battle::EnemyBuffSystem pass(*world);
  for (int warm = 0; warm < 10; ++warm) pass.OnUpdate(1.0f / 60);
  const std::int64_t before = bench::Allocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    pass.OnUpdate(1.0f / 60);
    ++frames;
  }
  // Read before any other counter is added: adding one allocates.
  state.counters["allocs/frame"] = bench::AllocationsPer(before, frames);
  state.counters["buffs"] = enemies * 5.0;
  state.SetItemsProcessed(state.iterations() * enemies * 5);
}
BENCHMARK(BM_BuffUpdatePass)->Arg(500);

// Adding and removing one attribute buff with its layers on every enemy.
void BM_BuffAddLayerRemove(benchmark::State& state) {
  battle::testkit::BattleHarness h = MakeBuffWorld(500);
  battle::BattleWorld* world = h.world.get();
  const std::int64_t before = bench::Allocations();
  std::int64_t rounds = 0;
  for (auto _ : state) {
    for (int i = 0; i < world->enemyList.Count(); ++i) {
      battle::Actor& actor = world->enemyList.Ref(i).actor;
      battle::BuffHelper::RemoveBuff(*world, actor, 1);
      battle::BuffHelper::AddBuff(*world, 0, nullptr, actor, 1, -1);
      battle::BuffHelper::AddBuff(*world, 0, nullptr, actor, 1, -1);
    }
    ++rounds;
  }
  state.counters["allocs/round"] = bench::AllocationsPer(before, rounds);
}
BENCHMARK(BM_BuffAddLayerRemove);

}  // namespace
