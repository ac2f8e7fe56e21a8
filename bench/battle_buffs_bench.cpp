// The buff update pass: 500 enemies carrying 5 buffs each (attribute buffs,
// a damage-over-time tick, a distance-scaled buff and a graphless plain
// buff), stepped frame after frame, with the heap allocations per frame.
//   battle_buffs_bench --benchmark_filter=BuffUpdate
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/UID.h"
#include "net/messages/battle.pb.h"

namespace {
std::atomic<std::int64_t> gBuffBenchAllocations{0};
}  // namespace

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  gBuffBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

class BuffBenchTables final : public battle::IBattleTables {
 public:
  BuffBenchTables() {
    map_.ID = 1;
    map_.MapStyle = 1;
    map_.Duration = 180;
    style_.ID = 1;
    style_.MapSize = {20, 40};
    Row(1, "StaticBuffProcess", -1, 0, {11});
    Row(2, "BuffDamageOnInterval", -1, 0.5f, {}, battle::BuffTag::CasterAttr);
    Row(3, "Buff6006", -1, 0, {});
    Row(4, "StaticBuffProcess", -1, 1.0f, {2});
    Row(5, "", -1, 0.25f, {});
    battle::Attribute block;
    block[battle::AttributeType::Attack] = 5;
    attribs_[1] = block;
    attribs_[4] = block;
  }
  const battle::MapRow* GetMap(std::int32_t id) const override { return id == 1 ? &map_ : nullptr; }
  const battle::MapStyleRow* GetMapStyle(std::int32_t id) const override { return id == 1 ? &style_ : nullptr; }
  const battle::SkillRow* GetSkill(std::int32_t) const override { return nullptr; }
  std::vector<const battle::SkillRow*> GetHeroSkills(std::int32_t) const override { return {}; }
  const battle::SkillBuildRow* GetSkillBuild(std::int32_t) const override { return nullptr; }
  const battle::BuffRow* GetBuff(std::int32_t id) const override {
    const auto it = buffs_.find(id);
    return it == buffs_.end() ? nullptr : &it->second;
  }
  const battle::BulletRow* GetBullet(std::int32_t) const override { return nullptr; }
  const battle::NpcRow* GetNpc(std::int32_t) const override { return nullptr; }
  const battle::WallSkinRow* GetWallSkin(std::int32_t) const override { return nullptr; }
  const battle::Attribute* GetAttrib(std::int32_t refType, std::int32_t id) const override {
    const auto it = attribs_.find(id);
    return refType == 5 && it != attribs_.end() ? &it->second : nullptr;
  }

 private:
  void Row(std::int32_t id, const char* canvas, float duration, float interval, std::vector<std::int32_t> statuses,
           battle::BuffTag tag = battle::BuffTag::None) {
    battle::BuffRow& row = buffs_[id];
    row.ID = id;
    row.Canvas = canvas;
    row.Duration = duration;
    row.Interval = interval;
    row.MaxCount = 3;
    row.StatusList = std::move(statuses);
    if (tag != battle::BuffTag::None) row.TagList = {battle::FlagValue(tag)};
  }

  battle::MapRow map_;
  battle::MapStyleRow style_;
  std::map<std::int32_t, battle::BuffRow> buffs_;
  std::map<std::int32_t, battle::Attribute> attribs_;
};

std::unique_ptr<battle::BattleWorld> MakeBuffWorld(int enemies) {
  auto registry = std::make_shared<battle::ProcessRegistry>(battle::ProcessRegistry::GameClasses());
  battle::InstallBuffProcesses(*registry);
  battle::BattleServices services;
  services.tables = std::make_shared<BuffBenchTables>();
  services.hooks = std::make_shared<battle::BattleHooks>();
  services.processes = registry;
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
    (*npc.actor.attribute)[battle::AttributeType::HPMax] = 1e12;
    npc.actor.hp.max = npc.actor.hp.val = 1e12;
    npc.actor.body.pos = {0, static_cast<float>(i % 19), 0};
    auto snapshot = battle::AttributeHelper::Alloc();
    (*snapshot)[battle::AttributeType::Attack] = 10;
    for (std::int32_t id = 1; id <= 5; ++id)
      battle::BuffHelper::AddBuff(*world, 0, snapshot, npc.actor, id, -1);
  }
  return world;
}

void BM_BuffUpdatePass(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  auto world = MakeBuffWorld(enemies);
  for (int warm = 0; warm < 10; ++warm) battle::BuffHelper::UpdateEnemyBuffs(*world, 1.0f / 60);
  const std::int64_t before = gBuffBenchAllocations.load();
  std::int64_t frames = 0;
  for (auto _ : state) {
    battle::BuffHelper::UpdateEnemyBuffs(*world, 1.0f / 60);
    ++frames;
  }
  const std::int64_t allocations = gBuffBenchAllocations.load() - before;
  state.counters["buffs"] = enemies * 5.0;
  state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.SetItemsProcessed(state.iterations() * enemies * 5);
}
BENCHMARK(BM_BuffUpdatePass)->Arg(500);

// Adding and removing one attribute buff with its layers on every enemy.
void BM_BuffAddLayerRemove(benchmark::State& state) {
  auto world = MakeBuffWorld(500);
  const std::int64_t before = gBuffBenchAllocations.load();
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
  state.counters["allocs/round"] =
      rounds > 0 ? static_cast<double>(gBuffBenchAllocations.load() - before) / static_cast<double>(rounds) : 0;
}
BENCHMARK(BM_BuffAddLayerRemove);

}  // namespace
