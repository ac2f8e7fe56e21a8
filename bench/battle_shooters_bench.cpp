// Every skill a graph shooter and every bullet a graph bullet: one battle
// frame of 500 enemies with one graph enemy skill each (the wall-range search,
// a wind-up that stops the enemy, a Shoot event), 20 graph aura skills on the
// wall (a cast phase with PostShoot) and 2,000 graph bullets raising their
// Update event, all against one shared graph per kind.
//   battle_shooters_bench --benchmark_filter=GraphShooters
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletProcessUtils.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/SkillData.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/GraphLoader.h"
#include "battle/skill/SkillHelper.h"
#include "core/Log.h"
#include "data/BinaryBundle.h"
#include "data/BundleBuilder.h"
#include "data/BundleFilesManager.h"
#include "net/messages/battle.pb.h"
#include <nlohmann/json.hpp>

namespace {

class ShooterBenchTables final : public battle::IBattleTables {
 public:
  ShooterBenchTables() {
    map_.ID = 1;
    map_.MapStyle = 1;
    map_.Duration = 180;
    style_.ID = 1;
    style_.MapSize = {20, 40};
    bullet_.ID = 2;
    bullet_.DamageRatio = 1;
    bullet_.Duration = 1000;
    bullet_.Speed = 0;
    bullet_.Radius = 0.2f;
    bullet_.Canvas = {"FSMBullet"};
    bullet_.CanvasParam = R"({"OnUpdate": true, "Frame": -1})";
    bullet_.Blueprint = "Common/Bullet";
  }
  const battle::MapRow* GetMap(std::int32_t id) const override { return id == 1 ? &map_ : nullptr; }
  const battle::MapStyleRow* GetMapStyle(std::int32_t id) const override { return id == 1 ? &style_ : nullptr; }
  const battle::SkillRow* GetSkill(std::int32_t) const override { return nullptr; }
  std::vector<const battle::SkillRow*> GetHeroSkills(std::int32_t) const override { return {}; }
  const battle::SkillBuildRow* GetSkillBuild(std::int32_t) const override { return nullptr; }
  const battle::BuffRow* GetBuff(std::int32_t) const override { return nullptr; }
  const battle::BulletRow* GetBullet(std::int32_t id) const override { return id == 2 ? &bullet_ : nullptr; }
  const battle::NpcRow* GetNpc(std::int32_t) const override { return nullptr; }
  const battle::WallSkinRow* GetWallSkin(std::int32_t) const override { return nullptr; }

 private:
  battle::MapRow map_;
  battle::MapStyleRow style_;
  battle::BulletRow bullet_;
};

// A graph whose states each add 1 to a counter, entered on the given events.
nlohmann::json ShooterGraphDoc(std::vector<std::pair<int, const char*>> events) {
  using Json = nlohmann::json;
  Json vars = Json::object();
  for (const char* n : {"n", "self", "caster", "target"}) vars[n] = {{"$type", "int"}, {"_value", 0}};
  Json nodes = Json::array();
  Json starts = Json::array();
  for (const auto& [event, name] : events) {
    Json add{{"$type", "Taskweave.Tasks.Actions.SetInt"}, {"valueA", {{"_name", "n"}}}, {"Operation", 1}, {"valueB", 1}};
    nodes.push_back({{"$type", "Taskweave.StateMachines.ActionState"}, {"_UID", name}, {"_name", name},
                     {"_transitionEvaluation", 1}, {"_actionList", {{"executionMode", 0}, {"actions", {add}}}}});
    starts.push_back({{"graphEvent", {{"mValue", event}}}, {"nodeUID", name}});
  }
  return Json{{"_type", "Taskweave.StateMachines.FSM"},
              {"_nodes", nodes},
              {"_connections", Json::array()},
              {"_localBlackboard", {{"_variables", vars}}},
              {"_startEvents", starts}};
}

struct ShooterBenchWorld {
  ShooterBenchWorld(int enemies, int auras, int bullets) : files(defaultBundle) {
    core::Log::SetLevel(core::LogLevel::Error);
    files.Init("", true);
    battle::FSMHelper::ResetProcessState();
    battle::FSMHelper::InitEnv(files);
    battle::graph::RTGraphJsonSystem::FSMUseBson = true;
    data::BundleBuilder b;
    b.Add("Bullet", nlohmann::json::to_bson(ShooterGraphDoc({{304, "update"}})));
    b.Add("Skill", nlohmann::json::to_bson(ShooterGraphDoc({{101, "shoot"}, {102, "post"}})));
    files.GetBundles("Common", false)->LoadBin("data_Common", b.Build(), true);

    battle::BattleServices services;
    services.tables = std::make_shared<ShooterBenchTables>();
    auto hooks = std::make_shared<battle::BattleHooks>();
    battle::InstallGraphHooks(*hooks);
    services.hooks = hooks;
    services.processes = std::make_shared<battle::ProcessRegistry>(battle::ProcessRegistry::Installed());
    world = std::make_unique<battle::BattleWorld>(services);
    battle::BattleInitData init;
    init.battleType = pbproto::BattleType::BattleSection;
    init.param1 = 1;
    init.sources.randomSeed = 1;
    world->Init(init);
    enemySkill = std::make_unique<battle::FSMEnemySkill>(*world);
    aura = std::make_unique<battle::FSMSkillAura>(*world);

    for (int i = 0; i < enemies; ++i) {
      battle::NpcEntity& npc = world->enemyList.AddRef();
      npc.uid = battle::UID(battle::IDType::Enemy, 0, world->GetIns(battle::IDType::Enemy), i);
      npc.actor.uid = npc.uid;
      npc.actor.tags = battle::FlagValue(battle::UnitTag::Enemy);
      npc.actor.attribute = battle::AttributeHelper::Alloc();
      (*npc.actor.attribute)[battle::AttributeType::Speed] = 1;
      npc.actor.hp.max = npc.actor.hp.val = 1e12;
      npc.actor.body.pos = {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20), 0};
      AddSkill(npc.actor, *enemySkill, 1001, 0.3f, 0);
    }
    battle::Actor& wall = world->player().actor;
    for (int i = 0; i < auras; ++i) AddSkill(wall, *aura, 2001 + i, 0.1f, 0.5f);

    battle::Attribute caster;
    const battle::BulletRow* row = battle::BulletHelper::GetCachedConfig(*world, 2);
    for (int i = 0; i < bullets; ++i) {
      battle::BulletHelper::CreateBulletF(world->heroBulletList, *world, battle::IDType::HeroBullet, true, row, 0,
                                          &caster, 0, {static_cast<float>(i % 40) * 0.5f - 10, -5.0f + (i % 7), 0},
                                          {0, 1, 0}, 0, 0);
    }
  }
  ~ShooterBenchWorld() { battle::FSMHelper::ResetProcessState(); }

  void AddSkill(battle::Actor& owner, battle::SkillProcess& process, std::int32_t id, float rock, float castTime) {
    if (!owner.skilList) {
      owner.skilList = std::make_shared<battle::SkillHelper::SkillList>(32, &battle::SkillData::Reset,
                                                                        &battle::SkillData::Reindex);
    }
    battle::SkillData& s = owner.skilList->AddRef();
    s.id = id;
    s.uid = owner.uid.WithSub(owner.skilList->Count() - 1);
    s.process = &process;
    s.graphOwner = battle::FSMHelper::SetupAsTemplate("Common/Skill", world.get(), &world->fsmManager->GetSystem());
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

  data::BinaryBundle defaultBundle{"Default", true};
  data::BundleFilesManager files;
  std::unique_ptr<battle::BattleWorld> world;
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
  ShooterBenchWorld bed(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                        static_cast<int>(state.range(2)));
  for (int i = 0; i < 30; ++i) bed.Frame(1.0f / 30);  // past the first wind-ups
  const std::int64_t before = ShooterEvents(*bed.world);
  for (auto _ : state) bed.Frame(1.0f / 30);
  state.counters["casts/frame"] =
      state.iterations() > 0
          ? static_cast<double>(ShooterEvents(*bed.world) - before) / static_cast<double>(state.iterations())
          : 0;
  state.SetItemsProcessed(state.iterations());
}
// enemies with a graph enemy skill, graph aura skills on the wall, graph bullets
BENCHMARK(BM_GraphShootersAndBulletsFrame)->Args({500, 20, 2000})->Args({500, 20, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
