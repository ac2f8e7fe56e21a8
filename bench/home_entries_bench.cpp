// The home node's per-frame handler step over one entry handler per SystemUnlockID: every
// feature entry class the home screens register, against the same rows served by plain
// DefaultSysFunc handlers. A quiet frame (nothing dirty; the goal is within twice the plain
// one) and a chapter change, which forces every handler's full refresh (the goal is under an
// eighth of the 8.3 ms frame of 120 fps). Tables and handler configurations load before the
// timed loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchQuiet.h"
#include "BenchRatios.h"
#include "HeroBenchWorld.h"
#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"
#include "config/Tables.h"
#include "core/EnumTraits.h"
#include "data/TableManager.h"
#include "home/sysfunc/EntrySysFuncs.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"

namespace {

bench::HeroBenchWorld& World() {
  static bench::HeroBenchWorld world("HomeEntriesBench");
  static const bool tables = [] {
    data::TableManager::Instance().Init(config::Tables::Get().AllTables);
    // Every id gets a row; every third one waits for a section the player has not reached.
    std::string csv =
        "Name,Section,LayoutGroup,PlatformTags\nstring,int32,List<int32>,List<PlatformFlag>\nname,section,layoutgroup,"
        "platformtags\n,,,\n";
    int i = 0;
    for (const auto& member : core::EnumTraits<config::SystemUnlockID>::Members) {
      if (member.value == config::SystemUnlockID::MAX) continue;
      csv += std::string(member.name) + "," + (i % 3 == 0 ? "10" : "0") + "," + std::to_string(i % 8) + ",All\n";
      ++i;
    }
    bench::LoadCsv(config::SystemUnlockTable::Instance(), csv);
    return true;
  }();
  (void)tables;
  return world;
}

void Frame() {
  const auto& handlers = unlock::SysFuncHelper::List();
  for (const auto& h : handlers) h->Update();
  for (const auto& h : handlers) h->EndOfFrame();
}

// One handler per id, of its registered class (entries) or plain, its configuration loaded.
int Fill(bool entries) {
  bench::HeroBenchWorld& world = World();
  unlock::UnlockServices::Reset();
  unlock::SysFuncHelper::ClearALL();
  unlock::SysFuncImplAttribute::Clear();
  if (entries) home::RegisterEntrySysFuncs();
  for (std::int32_t id = 0; id < static_cast<std::int32_t>(config::SystemUnlockID::MAX); ++id) {
    unlock::SysFuncHelper::GetFuncImplt(static_cast<config::SystemUnlockID>(id), 0);
  }
  for (const auto& h : unlock::SysFuncHelper::List()) {
    h->LoadConfig(true);
    h->bootTryLoadedCfg = true;
  }
  // Loads that wait on a table finish over the next frames.
  for (int frame = 0; frame < 10; ++frame) {
    world.player->Step(1.0 / 120);
    Frame();
  }
  int loaded = 0;
  for (const auto& h : unlock::SysFuncHelper::List()) loaded += h->IsConfigLoaded() ? 1 : 0;
  return loaded;
}

void Finish() {
  unlock::UnlockServices::Reset();
  unlock::SysFuncHelper::ClearALL();
  unlock::SysFuncImplAttribute::Clear();
}

void QuietFrame(benchmark::State& state, bool entries) {
  const int loaded = Fill(entries);
  bench::QuietLog quiet;
  for (auto _ : state) Frame();
  state.counters["handlers"] = static_cast<double>(unlock::SysFuncHelper::List().size());
  state.counters["loaded"] = loaded;
  Finish();
}

void ChapterChange(benchmark::State& state, bool entries) {
  const int loaded = Fill(entries);
  unlock::UnlockServices::Get().chapterChanged = [] { return true; };
  bench::QuietLog quiet;
  for (auto _ : state) Frame();
  state.counters["handlers"] = static_cast<double>(unlock::SysFuncHelper::List().size());
  state.counters["loaded"] = loaded;
  state.SetLabel("budget 8.3 ms per frame, goal under 1.04 ms");
  Finish();
}

void BM_HomeEntriesQuietFrame(benchmark::State& state) { QuietFrame(state, true); }
void BM_HomePlainQuietFrame(benchmark::State& state) { QuietFrame(state, false); }
void BM_HomeEntriesChapterChange(benchmark::State& state) { ChapterChange(state, true); }
void BM_HomePlainChapterChange(benchmark::State& state) { ChapterChange(state, false); }
BENCHMARK(BM_HomeEntriesQuietFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomePlainQuietFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeEntriesChapterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomePlainChapterChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"quiet frame, entries vs plain", "BM_HomeEntriesQuietFrame", "BM_HomePlainQuietFrame"},
                       {"chapter change, entries vs plain", "BM_HomeEntriesChapterChange", "BM_HomePlainChapterChange"})
