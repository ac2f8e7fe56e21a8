// The bullets' hit pass: 2,000 hero-side bullets tested against 500 enemies
// the way the bullet system does it (every living enemy in list order, the
// first hit ends a bullet's tests), hits dealt through DoHit; and a frame of
// bullet births and deaths (create, start hooks, remove); and 2,000 graph
// bullets raising their graph's Update event every frame.
//   battle_bullets_bench --benchmark_filter=BulletsAgainstEnemies
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletProcessHelper.h"
#include "battle/bullet/BulletProcessUtils.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/GraphLoader.h"
#include "core/Log.h"
#include "data/BinaryBundle.h"
#include "data/BundleBuilder.h"
#include "data/BundleFilesManager.h"
#include "net/messages/battle.pb.h"
#include <nlohmann/json.hpp>

namespace {

class BulletBenchTables final : public battle::IBattleTables {
 public:
  BulletBenchTables() {
    map_.ID = 1;
    map_.MapStyle = 1;
    map_.Duration = 180;
    style_.ID = 1;
    style_.MapSize = {20, 40};
    bullet_.ID = 1;
    bullet_.DamageRatio = 1;
    bullet_.Duration = 5;
    bullet_.Speed = 10;
    bullet_.Radius = 0.2f;
    graphBullet_ = bullet_;
    graphBullet_.ID = 2;
    graphBullet_.Canvas = {"FSMBullet"};
    graphBullet_.CanvasParam = R"({"OnUpdate": true, "Frame": -1})";
    graphBullet_.Blueprint = "Common/Bullet";
  }
  const battle::MapRow* GetMap(std::int32_t id) const override { return id == 1 ? &map_ : nullptr; }
  const battle::MapStyleRow* GetMapStyle(std::int32_t id) const override { return id == 1 ? &style_ : nullptr; }
  const battle::SkillRow* GetSkill(std::int32_t) const override { return nullptr; }
  std::vector<const battle::SkillRow*> GetHeroSkills(std::int32_t) const override { return {}; }
  const battle::SkillBuildRow* GetSkillBuild(std::int32_t) const override { return nullptr; }
  const battle::BuffRow* GetBuff(std::int32_t) const override { return nullptr; }
  const battle::BulletRow* GetBullet(std::int32_t id) const override {
    return id == 1 ? &bullet_ : id == 2 ? &graphBullet_ : nullptr;
  }
  const battle::NpcRow* GetNpc(std::int32_t) const override { return nullptr; }
  const battle::WallSkinRow* GetWallSkin(std::int32_t) const override { return nullptr; }

 private:
  battle::MapRow map_;
  battle::MapStyleRow style_;
  battle::BulletRow bullet_;
  battle::BulletRow graphBullet_;
};

std::unique_ptr<battle::BattleWorld> MakeBulletWorld(int enemies, int bullets, std::int32_t bulletId = 1) {
  battle::BattleServices services;
  services.tables = std::make_shared<BulletBenchTables>();
  auto hooks = std::make_shared<battle::BattleHooks>();
  battle::InstallGraphHooks(*hooks);
  services.hooks = hooks;
  services.processes = std::make_shared<battle::ProcessRegistry>(battle::ProcessRegistry::Installed());
  auto world = std::make_unique<battle::BattleWorld>(services);
  battle::BattleInitData init;
  init.battleType = pbproto::BattleType::BattleSection;
  init.param1 = 1;
  init.sources.randomSeed = 1;
  world->Init(init);
  for (int i = 0; i < enemies; ++i) {
    battle::NpcEntity& npc = world->enemyList.AddRef();
    npc.uid = battle::UID(battle::IDType::Enemy, 0, world->GetIns(battle::IDType::Enemy), i);
    npc.actor.uid = npc.uid;
    npc.actor.tags = battle::FlagValue(battle::UnitTag::Enemy);
    npc.actor.attribute = battle::AttributeHelper::Alloc();
    npc.actor.hp.max = npc.actor.hp.val = 1e12;
    npc.actor.body.radius = 0.5f;
    npc.actor.body.pos = {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20), 0};
  }
  battle::Attribute caster;
  caster[battle::AttributeType::Attack] = 10;
  const battle::BulletRow* row = battle::BulletHelper::GetCachedConfig(*world, bulletId);
  for (int i = 0; i < bullets; ++i) {
    battle::BulletHelper::CreateBulletF(world->heroBulletList, *world, battle::IDType::HeroBullet, true, row, 0,
                                        &caster, 0, {static_cast<float>(i % 40) * 0.5f - 10, -5.0f + (i % 7), 0},
                                        {0, 1, 0}, 0, 0);
  }
  return world;
}

void BM_BulletsAgainstEnemies(benchmark::State& state) {
  auto world = MakeBulletWorld(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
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
  state.counters["hits/frame"] =
      state.iterations() > 0 ? static_cast<double>(hits) / static_cast<double>(state.iterations()) : 0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BulletsAgainstEnemies)->Args({2000, 500});

// 100 bullets born and 100 removed per frame on a list holding 2,000.
void BM_BulletBirthsAndDeaths(benchmark::State& state) {
  auto world = MakeBulletWorld(0, 2000);
  const battle::BulletRow* row = battle::BulletHelper::GetCachedConfig(*world, 1);
  battle::Attribute caster;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      battle::BulletHelper::CreateBulletF(world->heroBulletList, *world, battle::IDType::HeroBullet, true, row, 0,
                                          &caster, 0, {0, 0, 0}, {0, 1, 0}, 0, 0);
    }
    for (int i = 0; i < 100; ++i) world->heroBulletList.RemoveAt(0);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BulletBirthsAndDeaths);

// Update (304): ticks += 1, time += the frame's share.
nlohmann::json BulletGraphDoc() {
  using Json = nlohmann::json;
  Json vars = Json::object();
  for (const char* n : {"ticks", "self", "caster", "target"}) vars[n] = {{"$type", "int"}, {"_value", 0}};
  vars["time"] = {{"$type", "float"}, {"_value", 0.0}};
  Json tick{{"$type", "Taskweave.Tasks.Actions.SetInt"}, {"valueA", {{"_name", "ticks"}}}, {"Operation", 1}, {"valueB", 1}};
  Json time{{"$type", "Taskweave.Tasks.Actions.SetFloat"}, {"valueA", {{"_name", "time"}}}, {"Operation", 1}, {"valueB", 0.033}};
  Json update{{"$type", "Taskweave.StateMachines.ActionState"}, {"_UID", "update"}, {"_name", "update"},
              {"_transitionEvaluation", 1}, {"_actionList", {{"executionMode", 0}, {"actions", {tick, time}}}}};
  return Json{{"_type", "Taskweave.StateMachines.FSM"},
              {"_nodes", {update}},
              {"_connections", Json::array()},
              {"_localBlackboard", {{"_variables", vars}}},
              {"_startEvents", {{{"graphEvent", {{"mValue", 304}}}, {"nodeUID", "update"}}}}};
}

// Every bullet a graph bullet: one frame's per-bullet update of 2,000 of them,
// each starting the shared graph with its own value store.
void BM_GraphBulletsUpdateEveryFrame(benchmark::State& state) {
  core::Log::SetLevel(core::LogLevel::Error);
  data::BinaryBundle defaultBundle{"Default", true};
  data::BundleFilesManager files{defaultBundle};
  files.Init("", true);
  battle::FSMHelper::ResetProcessState();
  battle::FSMHelper::InitEnv(files);
  battle::graph::RTGraphJsonSystem::FSMUseBson = true;
  data::BundleBuilder b;
  b.Add("Bullet", nlohmann::json::to_bson(BulletGraphDoc()));
  files.GetBundles("Common", false)->LoadBin("data_Common", b.Build(), true);
  auto world = MakeBulletWorld(0, static_cast<int>(state.range(0)), 2);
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
  battle::FSMHelper::ResetProcessState();
}
BENCHMARK(BM_GraphBulletsUpdateEveryFrame)->Arg(2000);

}  // namespace
