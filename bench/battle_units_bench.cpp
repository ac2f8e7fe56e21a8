// The unit systems of a stage battle, headless (no display factory):
//   (a) about 500 enemies walking at the wall and 5 plain shooters on it,
//   (b) about 2,000 hero bullets testing hits against the enemies.
// Each iteration is one 30 fps frame (fixed steps of 0.02 s, update, late
// update) through the battle's system list. Reported per run: simulated
// frames, battle-seconds per wall-second, p50/p99 frame time, time per system
// (us per frame) and steady-state heap allocations per frame.
//   battle_units_bench --benchmark_filter=Enemies
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/Processes.h"
#include "battle/units/InstallUnits.h"
#include "battle/units/NpcHelper.h"
#include "core/Log.h"
#include "net/messages/battle.pb.h"

namespace {
std::atomic<bool> g_countAllocs{false};
std::atomic<long long> g_allocs{0};
}  // namespace

void* operator new(std::size_t size) {
  if (g_countAllocs.load(std::memory_order_relaxed)) g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kFixed = 0.02f;

class UnitBenchTables final : public battle::IBattleTables {
 public:
  UnitBenchTables() {
    map_.ID = 1;
    map_.MapStyle = 1;
    map_.Duration = 100000;
    style_.ID = 1;
    style_.MapSize = {20, 40};
    style_.WallPos = {0, -15};
    style_.BattlePos = {-6, -14, -3, -14, 0, -14, 3, -14, 6, -14};
    enemy_.ID = 9001;
    enemy_.TagList = {battle::FlagValue(battle::UnitTag::Enemy)};
    enemy_.HPMax = 1e12;
    enemy_.Speed = 0.3f;
    enemy_.Radius = 0.4f;
  }
  const battle::MapRow* GetMap(std::int32_t id) const override { return id == 1 ? &map_ : nullptr; }
  const battle::MapStyleRow* GetMapStyle(std::int32_t id) const override { return id == 1 ? &style_ : nullptr; }
  const battle::SkillRow* GetSkill(std::int32_t) const override { return nullptr; }
  std::vector<const battle::SkillRow*> GetHeroSkills(std::int32_t) const override { return {}; }
  const battle::SkillBuildRow* GetSkillBuild(std::int32_t) const override { return nullptr; }
  const battle::BuffRow* GetBuff(std::int32_t) const override { return nullptr; }
  const battle::BulletRow* GetBullet(std::int32_t) const override { return nullptr; }
  const battle::NpcRow* GetNpc(std::int32_t id) const override { return id == 9001 ? &enemy_ : nullptr; }
  const battle::WallSkinRow* GetWallSkin(std::int32_t) const override { return nullptr; }

 private:
  battle::MapRow map_;
  battle::MapStyleRow style_;
  battle::NpcRow enemy_;
};

// Damage on hit.
class BenchHitProcess final : public battle::BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(battle::BulletEntity&, battle::Actor& target) override { target.hp.change -= 10; }
};

// A plain shooter: every 0.2 s one straight bullet at the next enemy in turn.
class BenchShooter final : public battle::SkillProcess {
 public:
  BenchShooter(battle::BattleWorld& world, BenchHitProcess* hit) : SkillProcess(world), hit_(hit) {}
  void OnUpdate(battle::SkillData& skill, battle::Actor& owner, float dt) override {
    skill.cdRemain -= dt;
    if (skill.cdRemain > 0) return;
    skill.cdRemain += 0.2f;
    battle::BattleWorld& world = GetWorld();
    if (world.enemyList.Count() == 0) return;
    next_ = (next_ + 37) % world.enemyList.Count();
    const platform::Vector3 target = world.enemyList.Ref(next_).actor.body.pos;
    auto& list = world.heroBulletList;
    battle::BulletEntity& b = list.AddRef();
    b.uid = battle::UID(battle::IDType::HeroBullet, 0, world.GetIns(battle::IDType::HeroBullet), list.Count() - 1);
    b.actor.uid = b.uid;
    b.caster = owner.uid.value;
    b.duration = 1.5f;
    b.actor.body.pos = owner.body.pos;
    b.actor.body.radius = 0.3f;
    b.actor.body.scale = 1;
    platform::Vector3 d = target - owner.body.pos;
    const float len = d.Magnitude();
    b.actor.move.dir = len > 0 ? d / len : platform::Vector3(0, 1, 0);
    b.actor.move.speed = 25;
    b.actor.move.distLimit = std::numeric_limits<float>::max();
    b.processList.assign(1, hit_);
  }

 private:
  BenchHitProcess* hit_;
  int next_ = 0;
};

struct Phase {
  std::string name;
  core::IUpdateSystem* update = nullptr;
  core::IFixedUpdateSystem* fixed = nullptr;
  core::ILateUpdateSystem* late = nullptr;
  double ns = 0;
};

struct UnitBench {
  UnitBench() {
    core::Log::SetLevel(core::LogLevel::Error);
    battle::BattleServices services;
    services.tables = std::make_shared<UnitBenchTables>();
    auto hooks = std::make_shared<battle::BattleHooks>();
    battle::InstallUnitHooks(*hooks);
    services.hooks = hooks;
    world = std::make_unique<battle::BattleWorld>(services);
    battle::BattleInitData init;
    init.battleType = pbproto::BattleType::BattleSection;
    init.param1 = 1;
    init.playerHPMax = 1e12;
    init.sources.randomSeed = 1;
    for (int i = 0; i < 5; ++i) {
      battle::BattleHeroInfo& hero = init.heroList.emplace_back();
      hero.heroId = 0;  // no Hero rows: the bench places its shooters itself
    }
    world->Init(init);
    hit = std::make_unique<BenchHitProcess>(*world);
    shooter = std::make_unique<BenchShooter>(*world, hit.get());
    const battle::BattleSystemRegistry& registry = battle::BattleSystemRegistry::Installed();
    for (const std::string& name : battle::BattleSystems::RunningOrder(*world)) {
      const battle::BattleSystemRegistry::Factory* make = registry.Find(name);
      if (!make) continue;
      std::shared_ptr<core::ISystem> system = (*make)(*world);
      if (auto* start = dynamic_cast<core::IStartSystem*>(system.get())) start->OnStart();
      Phase p;
      p.name = name;
      p.update = dynamic_cast<core::IUpdateSystem*>(system.get());
      p.fixed = dynamic_cast<core::IFixedUpdateSystem*>(system.get());
      p.late = dynamic_cast<core::ILateUpdateSystem*>(system.get());
      phases.push_back(p);
      systems.push_back(std::move(system));
    }
  }

  void AddShooters() {
    world->heroList.Enlarge(5);
    for (int i = 0; i < 5; ++i) {
      battle::HeroEntity& hero = world->heroList.Ref(i);
      hero.uid = battle::UID(battle::IDType::Hero, 0, world->GetIns(battle::IDType::Hero), i);
      hero.actor.uid = hero.uid;
      hero.heroId = 1000 + i;
      hero.actor.body.pos = platform::Vector3(-6.0f + 3.0f * static_cast<float>(i), -14, 0);
      hero.actor.skilList =
          std::make_shared<core::RefStructList<battle::SkillData>>(4, &battle::SkillData::Reset, &battle::SkillData::Reindex);
      battle::SkillData& skill = hero.actor.skilList->AddRef();
      skill.id = 1;
      skill.uid = hero.uid;
      skill.process = shooter.get();
      skill.cdRemain = 0.04f * static_cast<float>(i);
    }
  }

  void AddEnemies(int count) {
    battle::IRandomSource& r = world->EngineRandom();
    for (int i = 0; i < count; ++i) {
      battle::NpcHelper::CreateNpc(*world, 9001, {r.Range(-9.5f, 9.5f), r.Range(-5.0f, 19.0f), 0}, {}, 0);
    }
  }

  void AddBullets(int count) {
    battle::IRandomSource& r = world->EngineRandom();
    auto& list = world->heroBulletList;
    for (int i = 0; i < count; ++i) {
      battle::BulletEntity& b = list.AddRef();
      b.uid = battle::UID(battle::IDType::HeroBullet, 0, world->GetIns(battle::IDType::HeroBullet), list.Count() - 1);
      b.actor.uid = b.uid;
      b.caster = world->player().uid.value;
      b.duration = -1;
      b.interval = 0.1f;
      b.actor.body.pos = platform::Vector3(r.Range(-9.5f, 9.5f), r.Range(-14.0f, 19.0f), 0);
      b.actor.body.radius = 0.2f;
      b.actor.body.scale = 1;
      b.actor.move.dir = platform::Vector3(0, 1, 0);
      b.actor.move.speed = 0.01f;
      b.actor.move.distLimit = std::numeric_limits<float>::max();
      b.processList.assign(1, hit.get());
    }
  }

  template <class F>
  void Timed(Phase& p, F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    p.ns += static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
  }

  void Frame() {
    accumulator += kFrame;
    while (accumulator >= kFixed) {
      for (Phase& p : phases) {
        if (p.fixed) Timed(p, [&] { p.fixed->OnFixedUpdate(kFixed); });
      }
      accumulator -= kFixed;
    }
    for (Phase& p : phases) {
      if (p.update) Timed(p, [&] { p.update->OnUpdate(kFrame); });
    }
    for (Phase& p : phases) {
      if (p.late) Timed(p, [&] { p.late->OnLateUpdate(kFrame); });
    }
  }

  std::unique_ptr<battle::BattleWorld> world;
  std::unique_ptr<BenchHitProcess> hit;
  std::unique_ptr<BenchShooter> shooter;
  std::vector<std::shared_ptr<core::ISystem>> systems;
  std::vector<Phase> phases;
  float accumulator = 0;
};

void RunFrames(benchmark::State& state, UnitBench& bench) {
  // Warm up to the steady state (lists grown, bullets flying).
  for (int i = 0; i < 300; ++i) bench.Frame();
  for (Phase& p : bench.phases) p.ns = 0;
  std::vector<double> frameNs;
  frameNs.reserve(1 << 20);
  long long frames = 0;
  double totalNs = 0;
  g_allocs = 0;
  for (auto _ : state) {
    g_countAllocs = true;
    const auto t0 = std::chrono::steady_clock::now();
    bench.Frame();
    const auto ns = static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
    g_countAllocs = false;
    if (frameNs.size() < frameNs.capacity()) frameNs.push_back(ns);
    totalNs += ns;
    ++frames;
  }
  std::sort(frameNs.begin(), frameNs.end());
  auto pct = [&](double q) { return frameNs.empty() ? 0.0 : frameNs[static_cast<std::size_t>(q * (frameNs.size() - 1))]; };
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["battle_s_per_wall_s"] = totalNs > 0 ? frames * kFrame / (totalNs * 1e-9) : 0;
  state.counters["p50_us"] = pct(0.5) / 1000;
  state.counters["p99_us"] = pct(0.99) / 1000;
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(g_allocs.load()) / frames : 0;
  state.counters["enemies"] = bench.world->enemyList.Count();
  state.counters["hero_bullets"] = bench.world->heroBulletList.Count();
  for (const Phase& p : bench.phases) {
    if (p.ns > 0 && frames > 0) state.counters["us_" + p.name] = p.ns / 1000 / frames;
  }
}

void BM_Units_500Enemies5Shooters(benchmark::State& state) {
  UnitBench bench;
  bench.AddShooters();
  bench.AddEnemies(500);
  RunFrames(state, bench);
}
BENCHMARK(BM_Units_500Enemies5Shooters)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_Units_2000HeroBullets(benchmark::State& state) {
  UnitBench bench;
  bench.AddEnemies(100);
  bench.AddBullets(2000);
  RunFrames(state, bench);
}
BENCHMARK(BM_Units_2000HeroBullets)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
