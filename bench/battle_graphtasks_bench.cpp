// The battle graph tasks on 500 enemies: one IterCircleEnemy pass (a pick per
// tick until the end) beside a bare loop with the same test, and FindEnemy
// beside calling the aiming rules directly (AimHelper::FindEnemy, the peer: the
// task's goal is within 1.1x of it, a ratio of 0.91x or more, taken from
// BM_FindEnemyInterleaved's "ratio"); heap allocations per call. The pairs'
// ratios close the output.
//   battle_graphtasks_bench --benchmark_filter=Circle
//   taskset -c 7 battle_graphtasks_bench --benchmark_filter=Interleaved
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstddef>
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
// The aim modes of the pair (99: no such mode, the task's own cost) with the settings above.
void AimRuns(benchmark::internal::Benchmark* b) {
  b->Arg(2)->Arg(4)->Arg(20)->Arg(99)->MinTime(kAimRepetitionSeconds)->Repetitions(kAimRepetitions);
}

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
BENCHMARK(BM_FindEnemyTask)->Apply(AimRuns);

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
BENCHMARK(BM_FindEnemyAimRules)->Apply(AimRuns);

// The pair at its finest grain: one run alternates blocks of 256 task updates and 256 direct calls
// of the rules on the shared world (which goes first changes every round), each block timed by the
// thread's CPU clock, and reports the median over the rounds of rules time / task time as
// "ratio" (per-call times beside it). Two blocks a few microseconds apart meet the same load on a
// shared core, so a busy second moves both sides of a round alike.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_FindEnemyInterleaved(benchmark::State& state) {
  TaskBench& b = SharedAimWorld();
  battle::BattleWorld& w = *b.h.world;
  const std::int32_t mode = static_cast<std::int32_t>(state.range(0));
  auto task = b.Make("FindEnemy", {{"inCasterUID", b.hero.value}, {"inAimMode", mode}, {"inCustomRange", 10.0f}});
  task->Execute(b.h.world.get(), &b.blackboard);
  constexpr int kBlock = 256;
  const auto taskBlock = [&] {
    const double start = ThreadSeconds();
    for (int k = 0; k < kBlock; ++k) task->Execute(b.h.world.get(), &b.blackboard);
    return ThreadSeconds() - start;
  };
  const auto rulesBlock = [&] {
    const double start = ThreadSeconds();
    for (int k = 0; k < kBlock; ++k) {
      const platform::Vector3 centre = w.GetActor(b.hero).body.pos;
      benchmark::DoNotOptimize(battle::AimHelper::FindEnemy(mode, w.enemyList, centre, 10.0f, false, *w.random, -1000.0f));
    }
    return ThreadSeconds() - start;
  };
  std::vector<double> ratios;
  double taskSum = 0, rulesSum = 0;
  bool taskFirst = true;
  for (auto _ : state) {
    double t = 0, r = 0;
    if (taskFirst) {
      t = taskBlock();
      r = rulesBlock();
    } else {
      r = rulesBlock();
      t = taskBlock();
    }
    taskFirst = !taskFirst;
    taskSum += t;
    rulesSum += r;
    if (t > 0) ratios.push_back(r / t);
  }
  if (ratios.empty()) return state.SkipWithError("no round was timed");
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  const double calls = static_cast<double>(state.iterations()) * kBlock;
  state.counters["ratio"] = ratios[ratios.size() / 2];
  state.counters["task_ns"] = taskSum / calls * 1e9;
  state.counters["rules_ns"] = rulesSum / calls * 1e9;
}
BENCHMARK(BM_FindEnemyInterleaved)->Arg(2)->Arg(4)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS(
    {"IterCircleEnemy pass, bare loop", "BM_IterCircleEnemyPass", "BM_IterCircleEnemyBareLoop"},
    {"FindEnemy task mode 2, AimHelper::FindEnemy", AIM_RUN("BM_FindEnemyTask/2"), AIM_RUN("BM_FindEnemyAimRules/2")},
    {"FindEnemy task mode 4, AimHelper::FindEnemy", AIM_RUN("BM_FindEnemyTask/4"), AIM_RUN("BM_FindEnemyAimRules/4")},
    {"FindEnemy task mode 20, AimHelper::FindEnemy", AIM_RUN("BM_FindEnemyTask/20"), AIM_RUN("BM_FindEnemyAimRules/20")},
    {"FindEnemy task, no aim mode (the task's own cost)", AIM_RUN("BM_FindEnemyTask/99"), AIM_RUN("BM_FindEnemyAimRules/99")})
