// The bullets' hit pass: 2,000 hero-side bullets tested against 500 enemies
// the way the bullet system does it (every living enemy in list order, the
// first hit ends a bullet's tests), hits dealt through DoHit; and a frame of
// bullet births and deaths (create, start hooks, remove).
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
#include "net/messages/battle.pb.h"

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
  }
  const battle::MapRow* GetMap(std::int32_t id) const override { return id == 1 ? &map_ : nullptr; }
  const battle::MapStyleRow* GetMapStyle(std::int32_t id) const override { return id == 1 ? &style_ : nullptr; }
  const battle::SkillRow* GetSkill(std::int32_t) const override { return nullptr; }
  std::vector<const battle::SkillRow*> GetHeroSkills(std::int32_t) const override { return {}; }
  const battle::SkillBuildRow* GetSkillBuild(std::int32_t) const override { return nullptr; }
  const battle::BuffRow* GetBuff(std::int32_t) const override { return nullptr; }
  const battle::BulletRow* GetBullet(std::int32_t id) const override { return id == 1 ? &bullet_ : nullptr; }
  const battle::NpcRow* GetNpc(std::int32_t) const override { return nullptr; }
  const battle::WallSkinRow* GetWallSkin(std::int32_t) const override { return nullptr; }

 private:
  battle::MapRow map_;
  battle::MapStyleRow style_;
  battle::BulletRow bullet_;
};

std::unique_ptr<battle::BattleWorld> MakeBulletWorld(int enemies, int bullets) {
  battle::BattleServices services;
  services.tables = std::make_shared<BulletBenchTables>();
  services.hooks = std::make_shared<battle::BattleHooks>();
  services.processes = std::make_shared<battle::ProcessRegistry>(battle::ProcessRegistry::GameClasses());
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
  const battle::BulletRow* row = battle::BulletHelper::GetCachedConfig(*world, 1);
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

}  // namespace
