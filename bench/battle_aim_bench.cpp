// Aiming at shot time with 500 enemies on the standard 20 x 40 field: the
// densest grid point (the summed-window grid and, for comparison, the plain
// scan of every point against every enemy) and the linear searches a shot
// makes (nearest, random, lowest, strongest), with heap allocations per call.
//   battle_aim_bench --benchmark_filter=Aim
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/skill/AimHelper.h"
#include "net/messages/battle.pb.h"

namespace {
std::atomic<std::int64_t> gAimBenchAllocations{0};
}  // namespace

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  gAimBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

class AimBenchTables final : public battle::IBattleTables {
 public:
  AimBenchTables() {
    map_.ID = 1;
    map_.MapStyle = 1;
    map_.Duration = 180;
    style_.ID = 1;
    style_.MapSize = {20, 40};
  }
  const battle::MapRow* GetMap(std::int32_t id) const override { return id == 1 ? &map_ : nullptr; }
  const battle::MapStyleRow* GetMapStyle(std::int32_t id) const override { return id == 1 ? &style_ : nullptr; }
  const battle::SkillRow* GetSkill(std::int32_t) const override { return nullptr; }
  std::vector<const battle::SkillRow*> GetHeroSkills(std::int32_t) const override { return {}; }
  const battle::SkillBuildRow* GetSkillBuild(std::int32_t) const override { return nullptr; }
  const battle::BuffRow* GetBuff(std::int32_t) const override { return nullptr; }
  const battle::BulletRow* GetBullet(std::int32_t) const override { return nullptr; }
  const battle::NpcRow* GetNpc(std::int32_t) const override { return nullptr; }
  const battle::WallSkinRow* GetWallSkin(std::int32_t) const override { return nullptr; }

 private:
  battle::MapRow map_;
  battle::MapStyleRow style_;
};

std::unique_ptr<battle::BattleWorld> MakeAimWorld(int enemies) {
  battle::BattleServices services;
  services.tables = std::make_shared<AimBenchTables>();
  services.hooks = std::make_shared<battle::BattleHooks>();
  services.processes = std::make_shared<battle::ProcessRegistry>();
  auto world = std::make_unique<battle::BattleWorld>(services);
  battle::BattleInitData init;
  init.battleType = pbproto::BattleType::BattleSection;
  init.param1 = 1;
  init.sources.randomSeed = 1;
  world->Init(init);
  world->map.mapSize = {20, 40};
  std::mt19937 gen(5);
  std::uniform_real_distribution<float> ux(-10, 10), uy(-20, 20);
  for (int i = 0; i < enemies; ++i) {
    battle::NpcEntity& npc = world->enemyList.AddRef();
    npc.uid = battle::UID(battle::IDType::Enemy, 0, world->GetIns(battle::IDType::Enemy), i);
    npc.actor.uid = npc.uid;
    npc.actor.tags = battle::FlagValue(battle::UnitTag::Enemy);
    npc.actor.hp.max = npc.actor.hp.val = 100 + i;
    npc.actor.body.pos = {ux(gen), uy(gen), 0};
  }
  return world;
}

// The scan as the rule is written: every grid point against every enemy.
platform::Vector3 AimPlainDensity(battle::BattleWorld& w, float r) {
  int best = 0;
  platform::Vector3 out;
  for (float y = -20; y <= 20; y += 1) {
    for (float x = -10; x <= 10; x += 1) {
      int n = 0;
      for (int i = 0; i < w.enemyList.Count(); ++i) {
        battle::Actor& a = w.enemyList.Ref(i).actor;
        if (battle::AimHelper::IsAimable(a, false) && std::fabs(a.body.pos.x - x) <= r &&
            std::fabs(a.body.pos.y - y) <= r) {
          ++n;
        }
      }
      if (n > best) {
        best = n;
        out = {x, y, 0};
      }
    }
  }
  return out;
}

void BM_AimMaxDensity(benchmark::State& state) {
  auto world = MakeAimWorld(static_cast<int>(state.range(0)));
  benchmark::DoNotOptimize(battle::AimHelper::GetMaxDensityPos(*world, world->enemyList, false, 2, 1e9f));
  const std::int64_t before = gAimBenchAllocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(battle::AimHelper::GetMaxDensityPos(*world, world->enemyList, false, 2, 1e9f));
  }
  state.counters["allocs/call"] =
      static_cast<double>(gAimBenchAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AimMaxDensity)->Arg(500);

void BM_AimMaxDensityPlainScan(benchmark::State& state) {
  auto world = MakeAimWorld(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(AimPlainDensity(*world, 2));
}
BENCHMARK(BM_AimMaxDensityPlainScan)->Arg(500);

// One shot's searches: nearest, random, lowest and strongest from the wall line.
void BM_AimLinearSearchesPerShot(benchmark::State& state) {
  auto world = MakeAimWorld(static_cast<int>(state.range(0)));
  const platform::Vector3 muzzle{0, -15, 0};
  battle::IRandomSource& random = *world->random;
  const std::int64_t before = gAimBenchAllocations.load();
  for (auto _ : state) {
    using battle::AimMode;
    for (AimMode m : {AimMode::Nearest, AimMode::Random, AimMode::MinY, AimMode::HPMax}) {
      benchmark::DoNotOptimize(battle::AimHelper::FindEnemy(static_cast<int>(m), world->enemyList, muzzle, 30, false,
                                                            random, battle::AimHelper::kNoMinY));
    }
  }
  state.counters["allocs/shot"] =
      static_cast<double>(gAimBenchAllocations.load() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_AimLinearSearchesPerShot)->Arg(500);

}  // namespace
