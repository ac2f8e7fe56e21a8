// The bullets' hit pass: 2,000 hero-side bullets tested against 500 enemies
// as the hero bullets' system does it each fixed step (the enemy grid built,
// then each bullet's shape test against the enemies of the cells it can touch,
// in list order; the first hit ends a bullet's tests), hits dealt by the
// bullet's damage process through DoHit; beside it the plain walk over every
// living enemy that the bullet rules state; a frame of bullet births and deaths
// (create, start hooks, remove); and 2,000 graph bullets raising their graph's
// Update event every frame.
//   battle_bullets_bench --benchmark_filter=BulletsAgainstEnemies
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BattleBenchKit.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletProcessHelper.h"
#include "battle/bullet/BulletProcessUtils.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/units/PlayerBulletSystem.h"
#include "core/Log.h"

namespace {

// Bullet 1 flies plain; bullet 2 is a graph bullet raising its graph's Update
// event every frame; bullet 3 deals its hits through BulletDamageOnHit.
void AddBulletBenchRows(battle::testkit::InMemoryBattleTables& tables) {
  config::Bullet plain = battle::testkit::BulletRowOf(1);
  plain.Duration = 5;
  plain.Radius = 0.2f;
  config::Bullet graph = plain;
  graph.ID = 2;
  graph.Canvas = {"FSMBullet"};
  graph.CanvasParam = R"({"OnUpdate": true, "Frame": -1})";
  graph.Blueprint = "Common/Bullet";
  config::Bullet damage = plain;
  damage.ID = 3;
  damage.Canvas = {"BulletDamageOnHit"};
  tables.Add(plain).Add(graph).Add(damage);
}

battle::testkit::BattleHarness MakeBulletWorld(int enemies, int bullets, std::int32_t bulletId = 1) {
  battle::testkit::BattleHarness h = bench::BattleBenchWorld([](battle::testkit::BattleWorldBuilder& b) {
    b.Hooks([](battle::BattleHooks& hooks) { battle::InstallGraphHooks(hooks); });
    AddBulletBenchRows(b.Tables());
  });
  battle::BattleWorld& world = *h.world;
  for (int i = 0; i < enemies; ++i) bench::AddGridEnemy(world, i).body.radius = 0.5f;
  battle::Attribute caster;
  caster[battle::AttributeType::Attack] = 10;
  bench::AddBulletField(world, battle::BulletHelper::GetCachedConfig(world, bulletId), bullets, caster);
  return h;
}

// The hero bullets' system's pass: its grid, then CheckHit for every bullet.
void BM_BulletsAgainstEnemies(benchmark::State& state) {
  battle::testkit::BattleHarness h = MakeBulletWorld(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)), 3);
  battle::BattleWorld* world = h.world.get();
  battle::PlayerBulletSystem system(*world);
  std::int64_t hits = 0;
  for (auto _ : state) {
    system.BuildEnemyGrid();
    for (int b = 0; b < world->heroBulletList.Count(); ++b) {
      hits += system.CheckHit(world->heroBulletList.GetRawBuffer()[b], world->enemyList) ? 1 : 0;
    }
  }
  state.counters["hits/frame"] = state.iterations() > 0 ? static_cast<double>(hits) / static_cast<double>(state.iterations()) : 0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BulletsAgainstEnemies)->Args({2000, 500});

// The bullet rules' own walk: every living enemy in list order for every bullet.
void BM_BulletsAgainstEveryEnemy(benchmark::State& state) {
  battle::testkit::BattleHarness h = MakeBulletWorld(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
  battle::BattleWorld* world = h.world.get();
  std::int64_t hits = 0;
  for (auto _ : state) {
    for (int b = 0; b < world->heroBulletList.Count(); ++b) {
      battle::BulletEntity& bullet = world->heroBulletList.GetRawBuffer()[b];
      for (int e = 0; e < world->enemyList.Count(); ++e) {
        battle::Actor& enemy = world->enemyList.GetRawBuffer()[e].actor;
        if (enemy.hp.val <= 0 || enemy.status.IsDead() || enemy.status.IsNpcOnly()) continue;
        if (!battle::BulletHelper::CheckHit(bullet, enemy)) continue;
        ++hits;
        battle::BulletProcessUtils::OnHit(bullet.processList, bullet, enemy);
        battle::BulletProcessHelper::DoHit(*world, bullet, enemy, battle::DoHitFlag::None);
        break;
      }
    }
  }
  state.counters["hits/frame"] = state.iterations() > 0 ? static_cast<double>(hits) / static_cast<double>(state.iterations()) : 0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BulletsAgainstEveryEnemy)->Args({2000, 500});

// 100 bullets born and 100 removed per frame on a list holding 2,000.
void BM_BulletBirthsAndDeaths(benchmark::State& state) {
  battle::testkit::BattleHarness h = MakeBulletWorld(0, 2000);
  battle::BattleWorld* world = h.world.get();
  const config::Bullet* row = battle::BulletHelper::GetCachedConfig(*world, 1);
  battle::Attribute caster;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      battle::BulletHelper::CreateBulletF(world->heroBulletList, *world, battle::IDType::HeroBullet, true, row, 0, &caster, 0,
                                          {0, 0, 0}, {0, 1, 0}, 0, 0);
    }
    for (int i = 0; i < 100; ++i) world->heroBulletList.RemoveAt(0);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BulletBirthsAndDeaths);

// Update (304): ticks += 1, time += the frame's share.
battle::testkit::Json BulletGraphDoc() {
  using namespace battle::testkit;
  return GraphDoc({ActionState("update", {bench::SetIntTask("ticks", 1, 1), bench::AddFloatTask("time", 0.033)})}, {},
                  {{"ticks", VarDecl("int", 0)},
                   {"self", VarDecl("int", 0)},
                   {"caster", VarDecl("int", 0)},
                   {"target", VarDecl("int", 0)},
                   {"time", VarDecl("float", 0.0)}},
                  {{304, "update"}});
}

// Every bullet a graph bullet: one frame's per-bullet update of 2,000 of them,
// each starting the shared graph with its own value store.
void BM_GraphBulletsUpdateEveryFrame(benchmark::State& state) {
  core::Log::SetLevel(core::LogLevel::Error);
  battle::testkit::GraphBundles graphs;
  bench::LoadCommonGraphs(graphs, {{"Bullet", BulletGraphDoc()}});
  battle::testkit::BattleHarness h = MakeBulletWorld(0, static_cast<int>(state.range(0)), 2);
  battle::BattleWorld* world = h.world.get();
  int withGraph = 0;
  for (int i = 0; i < world->heroBulletList.Count(); ++i) withGraph += world->heroBulletList.Ref(i).graphOwner ? 1 : 0;
  for (auto _ : state) {
    world->frame += 1;
    for (int i = 0; i < world->heroBulletList.Count(); ++i) {
      battle::BulletEntity& bullet = world->heroBulletList.GetRawBuffer()[i];
      battle::BulletProcessUtils::OnUpdate(bullet.processList, bullet, 1.0f / 30);
    }
  }
  state.counters["graph_bullets"] = withGraph;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GraphBulletsUpdateEveryFrame)->Arg(2000);

}  // namespace
