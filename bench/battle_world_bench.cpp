// The battle world's per-frame overhead and the cost of resolving units by UID.
//   battle_world_bench --benchmark_filter=Lookup
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/TimeSystem.h"
#include "core/Log.h"
#include "net/messages/battle.pb.h"

namespace {

class BenchTables final : public battle::IBattleTables {
 public:
  BenchTables() {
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

std::unique_ptr<battle::BattleWorld> MakeWorld() {
  battle::BattleServices services;
  services.tables = std::make_shared<BenchTables>();
  services.hooks = std::make_shared<battle::BattleHooks>();
  auto world = std::make_unique<battle::BattleWorld>(services);
  battle::BattleInitData init;
  init.battleType = pbproto::BattleType::BattleSection;
  init.param1 = 1;
  init.sources.randomSeed = 1;
  world->Init(init);
  return world;
}

// A system in every phase that does nothing, standing in for each of the battle's systems.
class IdleBenchSystem final : public core::IUpdateSystem, public core::IFixedUpdateSystem, public core::ILateUpdateSystem {
 public:
  explicit IdleBenchSystem(battle::BattleWorld&) {}
  void OnUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  void OnLateUpdate(float) override {}
};

void RunFrames(benchmark::State& state, const battle::BattleSystemRegistry& registry) {
  auto world = MakeWorld();
  battle::BattleSystems systems(*world, registry);
  systems.OnStart();
  for (auto _ : state) {
    systems.OnFixedUpdate(0.02f);
    systems.OnUpdate(1.0f / 60);
    systems.OnLateUpdate(1.0f / 60);
    benchmark::DoNotOptimize(world->frame);
  }
  state.counters["systems"] = static_cast<double>(systems.Count());
}

// An empty world's frame with the systems built so far.
void BM_EmptyWorldFrame(benchmark::State& state) { RunFrames(state, battle::BattleSystemRegistry::Installed()); }
BENCHMARK(BM_EmptyWorldFrame);

// The same with a do-nothing system under every name of the running order: the frame's own overhead.
void BM_EmptyWorldFrameAllSystems(benchmark::State& state) {
  battle::BattleSystemRegistry registry;
  auto probe = MakeWorld();
  for (const std::string& name : battle::BattleSystems::RunningOrder(*probe)) registry.Register<IdleBenchSystem>(name);
  registry.Register<battle::TimeSystem>("TimeSystem");
  RunFrames(state, registry);
}
BENCHMARK(BM_EmptyWorldFrameAllSystems);

struct LookupFixture {
  std::unique_ptr<battle::BattleWorld> world = MakeWorld();
  std::vector<battle::UID> uids;
  std::vector<battle::Actor*> byIndex;
  std::vector<int> order;

  explicit LookupFixture(int units) {
    for (int i = 0; i < units; ++i) {
      battle::NpcEntity& e = world->enemyList.AddRef();
      e.uid = battle::UID(battle::IDType::Enemy, 0, world->GetIns(battle::IDType::Enemy), i);
      e.actor.uid = e.uid;
      uids.push_back(e.uid);
    }
    for (int i = 0; i < units; ++i) byIndex.push_back(&world->enemyList.Ref(i).actor);
    // A fixed scattered visiting order, the same for both lookups.
    for (int i = 0; i < 4096; ++i) order.push_back((i * 7919) % units);
  }
};

void BM_LookupByUid(benchmark::State& state) {
  LookupFixture f(static_cast<int>(state.range(0)));
  std::size_t k = 0;
  for (auto _ : state) {
    battle::Actor& a = f.world->GetActor(f.uids[static_cast<std::size_t>(f.order[k++ & 4095])]);
    benchmark::DoNotOptimize(a.hp.val);
  }
}
BENCHMARK(BM_LookupByUid)->Arg(64)->Arg(512)->Arg(2000);

void BM_LookupByPlainIndex(benchmark::State& state) {
  LookupFixture f(static_cast<int>(state.range(0)));
  std::size_t k = 0;
  for (auto _ : state) {
    battle::Actor* a = f.byIndex[static_cast<std::size_t>(f.order[k++ & 4095])];
    benchmark::DoNotOptimize(a->hp.val);
  }
}
BENCHMARK(BM_LookupByPlainIndex)->Arg(64)->Arg(512)->Arg(2000);

// A stale id (its unit moved by a removal) costs the instance scan.
void BM_LookupStaleUid(benchmark::State& state) {
  LookupFixture f(static_cast<int>(state.range(0)));
  const battle::UID moved = f.uids.back();
  f.world->enemyList.RemoveAt(static_cast<int>(state.range(0)) / 2);  // the last unit moves to the middle
  for (auto _ : state) {
    battle::Actor& a = f.world->GetActor(moved);
    benchmark::DoNotOptimize(a.hp.val);
  }
}
BENCHMARK(BM_LookupStaleUid)->Arg(64)->Arg(512)->Arg(2000);

}  // namespace
