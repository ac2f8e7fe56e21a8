// The battle graph tasks on 500 enemies: one IterCircleEnemy pass (a pick per
// tick until the end) beside a bare loop with the same test, and FindEnemy
// beside calling the aiming rules directly (AimHelper::FindEnemy, the peer: the
// task's goal is within 1.1x of it, a ratio of 0.91x or more); heap allocations
// per call. The pairs' ratios close the output.
//   battle_graphtasks_bench --benchmark_filter=Circle
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleBenchKit.h"
#include "BenchAllocations.h"
#include "BenchRatios.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/Blackboard.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/TaskRegistry.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/skill/AimHelper.h"
#include "battle/testing/TestUnits.h"
#include "core/Log.h"

namespace {

// 500 grid enemies; the hero at (0.2, 12.5) and a circle of 4 around it holds 50 of them.
constexpr float kRange = 4.0f;

struct TaskBench {
  battle::testkit::BattleHarness h = bench::BattleBenchWorld();
  battle::UID hero;
  battle::graph::Blackboard blackboard;
  int inside = 0;

  TaskBench() {
    core::Log::SetLevel(core::LogLevel::Error);
    for (int i = 0; i < 500; ++i) bench::AddGridEnemy(*h.world, i);
    hero = battle::testkit::AddHero(*h.world, 0, 1);
    h.world->GetActor(hero).body.pos = {0.2f, 12.5f, 0};
    for (int i = 0; i < h.world->enemyList.Count(); ++i) inside += Inside(h.world->enemyList.Ref(i).actor) ? 1 : 0;
  }
  bool Inside(const battle::Actor& a) const {
    const platform::Vector3 c = h.world->heroList.Ref(0).actor.body.pos;
    const float dx = a.body.pos.x - c.x, dy = a.body.pos.y - c.y, dz = a.body.pos.z - c.z;
    const float reach = kRange + a.body.radius;
    return dx * dx + dy * dy + dz * dz <= reach * reach;
  }
  // A task of the battle vocabulary with literal fields, bound to the world.
  std::unique_ptr<battle::graph::ActionTask> Make(const char* name, const nlohmann::json& fields) {
    auto task = battle::graph::TaskRegistry::Installed().CreateAction(battle::tasks::kGraphTaskPrefix + name);
    std::vector<battle::graph::BBParameterBase*> parameters;
    battle::graph::TaskFields f(&fields, &parameters);
    task->Fields(f);
    return task;
  }
};

void BM_IterCircleEnemyPass(benchmark::State& state) {
  TaskBench b;
  auto task = b.Make("IterCircleEnemy", {{"inCaster", b.hero.value}, {"inRange", kRange}});
  std::int64_t picks = 0;
  bench::gCountAllocations = false;
  // One warm pass: the first update binds the task to the world.
  while (task->Execute(b.h.world.get(), &b.blackboard) == battle::graph::Status::Running) {
  }
  task->Execute(b.h.world.get(), &b.blackboard);  // the latch of the ended pass
  bench::gCountAllocations = true;
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    int ticks = 0;
    while (task->Execute(b.h.world.get(), &b.blackboard) == battle::graph::Status::Running) ++ticks;
    task->Execute(b.h.world.get(), &b.blackboard);
    picks += ticks;
  }
  state.counters["allocs/pass"] = bench::AllocationsPer(before, state.iterations());
  state.counters["picks/pass"] = static_cast<double>(picks) / static_cast<double>(state.iterations());
  state.counters["inside"] = b.inside;
}
BENCHMARK(BM_IterCircleEnemyPass);

// The same walk and test without the task: the filter and the circle over the list.
void BM_IterCircleEnemyBareLoop(benchmark::State& state) {
  TaskBench b;
  battle::BattleWorld& w = *b.h.world;
  for (auto _ : state) {
    int picks = 0;
    const platform::Vector3 c = w.GetActor(b.hero).body.pos;
    for (int i = 0; i < w.enemyList.Count(); ++i) {
      const battle::Actor& a = w.enemyList.Ref(i).actor;
      if (a.status.IsDead() || !(a.hp.val > 0) || a.status.Get(config::StatusTag::NpcOnly) > 0 || a.IsAir()) continue;
      const float dx = a.body.pos.x - c.x, dy = a.body.pos.y - c.y, dz = a.body.pos.z - c.z;
      const float reach = kRange + a.body.radius;
      if (dx * dx + dy * dy + dz * dz <= reach * reach) {
        ++picks;
        benchmark::DoNotOptimize(a.uid.value);
      }
    }
    benchmark::DoNotOptimize(picks);
  }
}
BENCHMARK(BM_IterCircleEnemyBareLoop);

// The FindEnemy pair measures the task and the aiming rules on one world, made once for the
// process: both read the same enemy records at the same addresses, so that the pair differs only
// in what the task does around its call of AimHelper::FindEnemy (the caster's lookup, the range,
// the fields it reads and writes). Each runs in many short repetitions that the program's random
// interleaving mixes with its peer's, and the medians are compared: on a shared machine a
// repetition that met a busy core is an outlier of either side, not a gap between them. Mode 99
// names no aim mode: the rules return at once, so that pair is the task's own cost per call.
//   taskset -c 7 battle_graphtasks_bench --benchmark_filter=FindEnemy
TaskBench& SharedAimWorld() {
  static TaskBench world;
  return world;
}

constexpr double kAimRepetitionSeconds = 0.05;
constexpr int kAimRepetitions = 31;
// A run's name as Google Benchmark spells it with the two settings above.
#define AIM_RUN(name) name "/min_time:0.050/repeats:31"

void BM_FindEnemyTask(benchmark::State& state) {
  TaskBench& b = SharedAimWorld();
  const std::int32_t mode = static_cast<std::int32_t>(state.range(0));
  auto task = b.Make("FindEnemy", {{"inCasterUID", b.hero.value}, {"inAimMode", mode}, {"inCustomRange", 10.0f}});
  task->Execute(b.h.world.get(), &b.blackboard);
  const std::int64_t before = bench::Allocations();
  // A task that ends in its first step starts afresh at every update.
  for (auto _ : state) task->Execute(b.h.world.get(), &b.blackboard);
  state.counters["allocs/call"] = bench::AllocationsPer(before, state.iterations());
}
BENCHMARK(BM_FindEnemyTask)
    ->Arg(2)
    ->Arg(4)
    ->Arg(20)
    ->Arg(99)
    ->MinTime(kAimRepetitionSeconds)
    ->Repetitions(kAimRepetitions);

void BM_FindEnemyAimRules(benchmark::State& state) {
  TaskBench& b = SharedAimWorld();
  battle::BattleWorld& w = *b.h.world;
  const std::int32_t mode = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    const platform::Vector3 centre = w.GetActor(b.hero).body.pos;
    const std::int32_t i = battle::AimHelper::FindEnemy(mode, w.enemyList, centre, 10.0f, false, *w.random, -1000.0f);
    benchmark::DoNotOptimize(i);
  }
}
BENCHMARK(BM_FindEnemyAimRules)
    ->Arg(2)
    ->Arg(4)
    ->Arg(20)
    ->Arg(99)
    ->MinTime(kAimRepetitionSeconds)
    ->Repetitions(kAimRepetitions);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"IterCircleEnemy pass, bare loop", "BM_IterCircleEnemyPass", "BM_IterCircleEnemyBareLoop"},
                       {"FindEnemy task mode 2, AimHelper::FindEnemy", AIM_RUN("BM_FindEnemyTask/2"), AIM_RUN("BM_FindEnemyAimRules/2")},
                       {"FindEnemy task mode 4, AimHelper::FindEnemy", AIM_RUN("BM_FindEnemyTask/4"), AIM_RUN("BM_FindEnemyAimRules/4")},
                       {"FindEnemy task mode 20, AimHelper::FindEnemy", AIM_RUN("BM_FindEnemyTask/20"), AIM_RUN("BM_FindEnemyAimRules/20")},
                       {"FindEnemy task, no aim mode (the task's own cost)", AIM_RUN("BM_FindEnemyTask/99"),
                        AIM_RUN("BM_FindEnemyAimRules/99")})
