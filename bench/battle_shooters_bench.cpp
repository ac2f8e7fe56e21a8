// Every skill a graph shooter and every bullet a graph bullet: one battle
// frame of 500 enemies with one graph enemy skill each (the wall-range search,
// a wind-up that stops the enemy, a Shoot event), 20 graph aura skills on the
// wall (a cast phase with PostShoot) and 2,000 graph bullets raising their
// Update event, all against one shared graph per kind.
//   battle_shooters_bench --benchmark_filter=GraphShooters
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleBenchKit.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletProcessUtils.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/skill/SkillHelper.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/TestUnits.h"
#include "core/Log.h"

namespace {

// A graph whose states each add 1 to a counter, entered on the given events.
battle::testkit::Json ShooterGraphDoc(std::vector<std::pair<std::int32_t, std::string>> events) {
  using namespace battle::testkit;
  std::vector<Json> nodes;
  for (const auto& [event, name] : events) nodes.push_back(ActionState(name, {bench::SetIntTask("n", 1, 1)}));
  return GraphDoc(
      std::move(nodes), {},
      {{"n", VarDecl("int", 0)}, {"self", VarDecl("int", 0)}, {"caster", VarDecl("int", 0)}, {"target", VarDecl("int", 0)}},
      std::move(events));
}

// A graph bullet that stays where it is born.
config::Bullet ShooterBulletRow() {
  config::Bullet row = battle::testkit::BulletRowOf(2, {"FSMBullet"});
  row.Duration = 1000;
  row.Speed = 0;
  row.Radius = 0.2f;
  row.CanvasParam = R"({"OnUpdate": true, "Frame": -1})";
  row.Blueprint = "Common/Bullet";
  return row;
}

struct ShooterBenchWorld {
  ShooterBenchWorld(int enemies, int auras, int bullets) {
    core::Log::SetLevel(core::LogLevel::Error);
    bench::LoadCommonGraphs(
        graphs, {{"Bullet", ShooterGraphDoc({{304, "update"}})}, {"Skill", ShooterGraphDoc({{101, "shoot"}, {102, "post"}})}});
    harness = bench::BattleBenchWorld([](battle::testkit::BattleWorldBuilder& b) {
      b.Hooks([](battle::BattleHooks& hooks) { battle::InstallGraphHooks(hooks); });
      b.Tables().Add(ShooterBulletRow());
    });
    world = harness.world.get();
    enemySkill = std::make_unique<battle::FSMEnemySkill>(*world);
    aura = std::make_unique<battle::FSMSkillAura>(*world);

    for (int i = 0; i < enemies; ++i) {
      battle::Actor& enemy = bench::AddGridEnemy(*world, i);
      (*enemy.attribute)[battle::AttributeType::Speed] = 1;
      AddSkill(enemy, *enemySkill, 1001, 0.3f, 0);
    }
    battle::Actor& wall = world->player().actor;
    for (int i = 0; i < auras; ++i) AddSkill(wall, *aura, 2001 + i, 0.1f, 0.5f);

    battle::Attribute caster;
    bench::AddBulletField(*world, battle::BulletHelper::GetCachedConfig(*world, 2), bullets, caster);
  }

  void AddSkill(battle::Actor& owner, battle::SkillProcess& process, std::int32_t id, float rock, float castTime) {
    battle::testkit::AddSkills(owner, 1, id);
    battle::SkillData& s = owner.skilList->Ref(owner.skilList->Count() - 1);
    s.process = &process;
    s.graphOwner = battle::FSMHelper::SetupAsTemplate("Common/Skill", world, &world->fsmManager->GetSystem());
    s.tags = 1;  // Active
    s.cd = 1;
    s.rock = rock;
    s.castTime = castTime;
    s.chargeMax = 2;
    s.interval = 0.1f;
    s.atkRange = 8;
  }

  // One frame: every unit's skills, then every bullet's update.
  void Frame(float dt) {
    world->frame += 1;
    for (int e = 0; e < world->enemyList.Count(); ++e) {
      battle::Actor& a = world->enemyList.GetRawBuffer()[e].actor;
      battle::SkillHelper::ProcessUpdateDescend(a.skilList.get(), a, dt);
    }
    battle::Actor& wall = world->player().actor;
    battle::SkillHelper::ProcessUpdate(wall.skilList.get(), wall, dt);
    for (int i = 0; i < world->heroBulletList.Count(); ++i) {
      battle::BulletEntity& bullet = world->heroBulletList.GetRawBuffer()[i];
      battle::BulletProcessUtils::OnUpdate(bullet.processList, bullet, dt);
    }
  }

  // Made first and gone last: the world's graphs come from these files.
  battle::testkit::GraphBundles graphs;
  battle::testkit::BattleHarness harness;
  battle::BattleWorld* world = nullptr;
  std::unique_ptr<battle::FSMEnemySkill> enemySkill;
  std::unique_ptr<battle::FSMSkillAura> aura;
};

// Counts the Shoot and PostShoot events raised per frame.
std::int64_t ShooterEvents(battle::BattleWorld& world) {
  std::int64_t n = 0;
  auto count = [&n](battle::Actor& a) {
    if (!a.skilList) return;
    for (int i = 0; i < a.skilList->Count(); ++i) n += a.skilList->Ref(i).castCount;
  };
  for (int e = 0; e < world.enemyList.Count(); ++e) count(world.enemyList.GetRawBuffer()[e].actor);
  count(world.player().actor);
  return n;
}

void BM_GraphShootersAndBulletsFrame(benchmark::State& state) {
  ShooterBenchWorld bed(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  for (int i = 0; i < 30; ++i) bed.Frame(1.0f / 30);  // past the first wind-ups
  const std::int64_t before = ShooterEvents(*bed.world);
  for (auto _ : state) bed.Frame(1.0f / 30);
  state.counters["casts/frame"] =
      state.iterations() > 0 ? static_cast<double>(ShooterEvents(*bed.world) - before) / static_cast<double>(state.iterations())
                             : 0;
  state.SetItemsProcessed(state.iterations());
}
// enemies with a graph enemy skill, graph aura skills on the wall, graph bullets
BENCHMARK(BM_GraphShootersAndBulletsFrame)->Args({500, 20, 2000})->Args({500, 20, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
