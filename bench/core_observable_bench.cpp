// The dispatcher's once-per-frame pass: 10,000 observed values, 10 % of them
// changed since the last pass (each publish, then the pass that collects and
// calls one observer per changed value).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/MutableLiveData.h"
#include "core/SubjectDispatcher.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"

namespace {

class BenchObserver : public core::WeakReferenceable {
 public:
  void Refresh() { ++calls; }
  long calls = 0;
};

platform::PlayerOptions BenchPlayerOptions() {
  platform::PlayerOptions options;
  options.store = platform::MakeMemoryKeyValueStore();
  return options;
}

void BM_DispatcherPass(benchmark::State& state) {
  platform::Player player(BenchPlayerOptions());
  const int total = static_cast<int>(state.range(0));
  const int changed = total / 10;
  std::vector<std::unique_ptr<core::MutableLiveData<int>>> values;
  std::vector<std::unique_ptr<BenchObserver>> observers;
  for (int i = 0; i < total; ++i) {
    values.push_back(std::make_unique<core::MutableLiveData<int>>(0));
    observers.push_back(std::make_unique<BenchObserver>());
    values.back()->Subscribe(core::Observer::Bind<&BenchObserver::Refresh>(observers.back().get()));
  }
  core::SubjectDispatcher& dispatcher = core::SubjectDispatcher::Instance();
  int round = 0;
  for (auto _ : state) {
    ++round;
    // A different tenth each pass, spread over the whole set.
    for (int i = round % 10; i < total; i += 10) values[static_cast<std::size_t>(i)]->SetValue(round);
    dispatcher.Notify();
  }
  state.SetItemsProcessed(state.iterations() * changed);
}
BENCHMARK(BM_DispatcherPass)->Arg(10000);

void BM_DispatcherPassNothingPublished(benchmark::State& state) {
  platform::Player player(BenchPlayerOptions());
  core::SubjectDispatcher& dispatcher = core::SubjectDispatcher::Instance();
  for (auto _ : state) dispatcher.Notify();
}
BENCHMARK(BM_DispatcherPassNothingPublished);

}  // namespace
