// A full snapshot into a model store of 5,000 elements in which 5 % of the
// keys change (250 leave, 250 arrive, the rest are updated in place), with a
// type group and two matcher groups following the store and one observer on it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/ModelStore.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"

namespace {

struct BenchUnit {
  int id = 0;
  int faction = 0;
  int level = 0;
};

class BenchUnitElement : public core::ModelElement<BenchUnit> {
 public:
  bool SetData(const BenchUnit& data) override {
    data_ = data;
    OnDataUpdate();
    return true;
  }
  const BenchUnit& Data() const { return data_; }

 private:
  BenchUnit data_;
};

class BenchUnitStore : public core::ModelStore<int, BenchUnit, BenchUnitElement> {
 public:
  explicit BenchUnitStore(int capacity) : ModelStore(capacity) {}

 protected:
  int GetPrimaryKey(const BenchUnit& data) const override { return data.id; }
  std::shared_ptr<BenchUnitElement> CreateElement(const int&, const BenchUnit& data) override {
    auto e = std::make_shared<BenchUnitElement>();
    e->SetData(data);
    return e;
  }
  std::shared_ptr<BenchUnitElement> CreateElement(const int& key) override { return CreateElement(key, BenchUnit{key, 0, 0}); }
};

class BenchStoreObserver : public core::WeakReferenceable {
 public:
  void Refresh() {}
};

void BM_ModelStoreReplace(benchmark::State& state) {
  platform::PlayerOptions options;
  options.store = platform::MakeMemoryKeyValueStore();
  platform::Player player(std::move(options));

  const int size = 5000, churn = size / 20;
  // Two snapshots that differ in 5 % of their keys; replacing one by the other
  // adds 250, removes 250 and updates 4,750 elements.
  std::vector<BenchUnit> a, b;
  for (int i = 0; i < size; ++i) a.push_back(BenchUnit{i, i % 3, i % 7});
  for (int i = churn; i < size + churn; ++i) b.push_back(BenchUnit{i, (i + 1) % 3, i % 5});

  BenchUnitStore store(size);
  BenchStoreObserver observer;
  store.Subscribe(core::Observer::Bind<&BenchStoreObserver::Refresh>(&observer));
  store.GetGroup<BenchUnitElement>();
  auto red =
      std::make_shared<core::ModelMatcher<BenchUnitElement>>([](const BenchUnitElement& e) { return e.Data().faction == 1; });
  auto high =
      std::make_shared<core::ModelMatcher<BenchUnitElement>>([](const BenchUnitElement& e) { return e.Data().level >= 4; });
  store.GetGroup<BenchUnitElement>(red);
  store.GetGroup<BenchUnitElement>(high);
  store.Replace(a);

  bool flip = false;
  for (auto _ : state) {
    store.Replace(flip ? a : b);
    flip = !flip;
  }
  state.SetItemsProcessed(state.iterations() * size);
}
BENCHMARK(BM_ModelStoreReplace)->Unit(benchmark::kMicrosecond);

}  // namespace
