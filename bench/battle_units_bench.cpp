// The unit systems of a stage battle, headless (no display factory):
//   (a) about 500 enemies walking at the wall and 5 plain shooters on it,
//   (b) about 2,000 hero bullets testing hits against the enemies.
// Each iteration is one 30 fps frame (fixed steps of 0.02 s, update, late
// update) through the battle's system list. Reported per run: simulated
// frames, battle-seconds per wall-second, p50/p99 frame time, steady-state heap
// allocations per frame, and time per system (us per frame, from as many frames
// again run after the measured ones with each system timed).
//   battle_units_bench --benchmark_filter=Enemies
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BattleBenchKit.h"
#include "BenchAllocations.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/Processes.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/InstallUnits.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "core/Log.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kFixed = 0.02f;

// Damage on hit.
class BenchHitProcess final : public battle::BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(battle::BulletEntity&, battle::Actor& target) override { target.hp.change -= 10; }
};

// A hero bullet of `caster` flying straight on and hitting through `hit`.
battle::BulletEntity& AddStraightBullet(battle::BattleWorld& world, std::int32_t caster, platform::Vector3 pos, float radius,
                                        platform::Vector3 dir, float speed, BenchHitProcess* hit) {
  battle::testkit::AddUnit(world, battle::IDType::HeroBullet, 0, caster);
  battle::BulletEntity& b = world.heroBulletList.Ref(world.heroBulletList.Count() - 1);
  b.actor.body.pos = pos;
  b.actor.body.radius = radius;
  b.actor.body.scale = 1;
  b.actor.move.dir = dir;
  b.actor.move.speed = speed;
  b.actor.move.distLimit = std::numeric_limits<float>::max();
  b.processList.assign(1, hit);
  return b;
}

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
    platform::Vector3 d = target - owner.body.pos;
    const float len = d.Magnitude();
    battle::BulletEntity& b =
        AddStraightBullet(world, owner.uid.value, owner.body.pos, 0.3f, len > 0 ? d / len : platform::Vector3(0, 1, 0), 25, hit_);
    b.duration = 1.5f;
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
    harness = bench::BattleBenchWorld([](battle::testkit::BattleWorldBuilder& b) {
      b.Hooks([](battle::BattleHooks& hooks) { battle::InstallUnitHooks(hooks); });
      b.Tables().EditMap(1)->Duration = 100000;
      config::Npc enemy = battle::testkit::EnemyRow(9001, 1e12, 0.3f);
      enemy.Radius = 0.4f;
      b.Tables().Add(enemy);
      b.Init([](battle::BattleInitData& init) {
        init.playerHPMax = 1e12;
        init.heroList.resize(5);  // hero id 0: no Hero rows, the bench places its shooters itself
      });
    });
    world = harness.world.get();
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
    for (int i = 0; i < 5; ++i) {
      const battle::UID uid = battle::testkit::AddHero(*world, i, 1000 + i);
      battle::Actor& hero = world->GetActor(uid);
      hero.body.pos = platform::Vector3(-6.0f + 3.0f * static_cast<float>(i), -14, 0);
      battle::testkit::AddSkills(hero, 1, 1);
      battle::SkillData& skill = hero.skilList->Ref(0);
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
    for (int i = 0; i < count; ++i) {
      const platform::Vector3 pos(r.Range(-9.5f, 9.5f), r.Range(-14.0f, 19.0f), 0);
      battle::BulletEntity& b =
          AddStraightBullet(*world, world->player().uid.value, pos, 0.2f, platform::Vector3(0, 1, 0), 0.01f, hit.get());
      b.duration = -1;
      b.interval = 0.1f;
    }
  }

  template <class F>
  void Timed(Phase& p, F&& f) {
    if (!timeSystems) {
      f();
      return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    f();
    p.ns +=
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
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

  battle::testkit::BattleHarness harness;
  battle::BattleWorld* world = nullptr;
  std::unique_ptr<BenchHitProcess> hit;
  std::unique_ptr<BenchShooter> shooter;
  std::vector<std::shared_ptr<core::ISystem>> systems;
  std::vector<Phase> phases;
  float accumulator = 0;
  // Reading the clock around each of the thirty systems costs about as much
  // as a small system, so the frame figures are taken with it off and the
  // per-system times from frames of their own.
  bool timeSystems = false;
};

void RunFrames(benchmark::State& state, UnitBench& units) {
  // Warm up to the steady state (lists grown, bullets flying).
  for (int i = 0; i < 300; ++i) units.Frame();
  for (Phase& p : units.phases) p.ns = 0;
  std::vector<double> frameNs;
  frameNs.reserve(1 << 20);
  long long frames = 0;
  double totalNs = 0;
  bench::gCountAllocations = false;
  const std::int64_t allocsBefore = bench::Allocations();
  units.timeSystems = false;
  for (auto _ : state) {
    bench::gCountAllocations = true;
    const auto t0 = std::chrono::steady_clock::now();
    units.Frame();
    const auto ns =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
    bench::gCountAllocations = false;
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
  state.counters["allocs_per_frame"] = bench::AllocationsPer(allocsBefore, frames);
  bench::gCountAllocations = true;
  // The per-system times: as many frames again, each system timed on its own.
  units.timeSystems = true;
  for (long long i = 0; i < frames; ++i) units.Frame();
  units.timeSystems = false;
  state.counters["enemies"] = units.world->enemyList.Count();
  state.counters["hero_bullets"] = units.world->heroBulletList.Count();
  for (const Phase& p : units.phases) {
    if (p.ns > 0 && frames > 0) state.counters["us_" + p.name] = p.ns / 1000 / frames;
  }
}

void BM_Units_500Enemies5Shooters(benchmark::State& state) {
  UnitBench units;
  units.AddShooters();
  units.AddEnemies(500);
  RunFrames(state, units);
}
BENCHMARK(BM_Units_500Enemies5Shooters)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_Units_2000HeroBullets(benchmark::State& state) {
  UnitBench units;
  units.AddEnemies(100);
  units.AddBullets(2000);
  RunFrames(state, units);
}
BENCHMARK(BM_Units_2000HeroBullets)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
