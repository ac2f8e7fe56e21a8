// The home node's per-frame pass over a registry holding one feature entry handler per
// SystemUnlockID (ids 0 to 342): a quiet frame with no handler dirty, and a chapter change,
// which forces every handler's full refresh. Both run against the 8.3 ms frame of 120 fps.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"
#include "core/EnumTraits.h"
#include "data/ReadStream.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"

namespace {

// Every id gets a row; every third one waits for a section the player has not reached.
void UnlockBenchFill() {
  std::string csv =
      "Name,Section,LayoutGroup,PlatformTags\nstring,int32,List<int32>,List<PlatformFlag>\nname,section,layoutgroup,"
      "platformtags\n,,,\n";
  int i = 0;
  for (const auto& member : core::EnumTraits<config::SystemUnlockID>::Members) {
    if (member.value == config::SystemUnlockID::MAX) continue;
    csv += std::string(member.name) + "," + (i % 3 == 0 ? "10" : "0") + "," + std::to_string(i % 8) + ",All\n";
    ++i;
  }
  config::SystemUnlockTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  unlock::SysFuncHelper::ClearALL();
  for (std::int32_t id = 0; id < static_cast<std::int32_t>(config::SystemUnlockID::MAX); ++id) {
    unlock::SysFuncHelper::GetFuncImplt(static_cast<config::SystemUnlockID>(id), 0);
  }
  for (const auto& h : unlock::SysFuncHelper::List()) {
    h->LoadConfig(true);
    h->bootTryLoadedCfg = true;
  }
}

void UnlockBenchFrame() {
  const auto& handlers = unlock::SysFuncHelper::List();
  for (const auto& h : handlers) h->Update();
  for (const auto& h : handlers) h->EndOfFrame();
}

void BM_UnlockRegistryQuietFrame(benchmark::State& state) {
  unlock::UnlockServices::Reset();
  UnlockBenchFill();
  UnlockBenchFrame();
  UnlockBenchFrame();
  UnlockBenchFrame();
  for (auto _ : state) UnlockBenchFrame();
  state.counters["handlers"] = static_cast<double>(unlock::SysFuncHelper::List().size());
  state.SetLabel("budget 8.3 ms per frame");
  unlock::SysFuncHelper::ClearALL();
}
BENCHMARK(BM_UnlockRegistryQuietFrame)->Unit(benchmark::kMicrosecond);

void BM_UnlockRegistryChapterChange(benchmark::State& state) {
  unlock::UnlockServices::Reset();
  UnlockBenchFill();
  UnlockBenchFrame();
  unlock::UnlockServices::Get().chapterChanged = [] { return true; };
  for (auto _ : state) UnlockBenchFrame();
  state.counters["handlers"] = static_cast<double>(unlock::SysFuncHelper::List().size());
  state.SetLabel("budget 8.3 ms per frame");
  unlock::UnlockServices::Reset();
  unlock::SysFuncHelper::ClearALL();
}
BENCHMARK(BM_UnlockRegistryChapterChange)->Unit(benchmark::kMicrosecond);

}  // namespace
