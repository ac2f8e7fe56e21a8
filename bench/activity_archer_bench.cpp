// One headless frame of the dream-tree screen's archer skin against the 8.3 ms frame of the
// 120 fps target (the goal is under one sixteenth of it, about 0.52 ms): 36 targets on a field,
// half of them walking, sorted by height, given their drawing order in the field and ticked.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "activity/draws/ActivityArcherDreamTreeDialog.h"
#include "activity/draws/DreamTreeSkin.h"
#include "platform/engine/Random.h"

namespace {

struct ArcherField {
  std::shared_ptr<activity::ActivityArcherDreamTreeDialog> dialog = std::make_shared<activity::ActivityArcherDreamTreeDialog>();
  std::shared_ptr<platform::GComponent> widget = std::make_shared<platform::GComponent>();

  ArcherField() {
    platform::Random::InitState(11);
    widget->SetSize(886, 1200);
    // The controls of the field before the targets.
    for (int i = 0; i < 18; ++i) widget->AddChild(std::make_shared<platform::GObject>());
    const std::pair<int, int> tiers[] = {{1, 2}, {2, 4}, {3, 8}, {4, 11}, {5, 11}};
    for (auto [quality, count] : tiers) {
      auto& list =
          dialog->_archerTargets.emplace_back(quality, std::vector<std::unique_ptr<activity::ArcherTargetUnit>>{}).second;
      for (int i = 0; i < count; ++i) {
        auto card = std::make_shared<platform::GComponent>();
        card->SetSize(80, 80);
        card->SetXY(0, 320 + 12.0f * static_cast<float>(list.size() + 5 * static_cast<std::size_t>(quality)));
        card->AddChild(std::make_shared<platform::GLoader3D>());
        widget->AddChild(card);
        list.push_back(std::make_unique<activity::ArcherTargetUnit>(card.get(), quality, i, activity::ActParam(0),
                                                                    activity::ActivityArcherDreamTreeDialog::kDefaultArea));
        list.back()->Birth();
        dialog->_targets.push_back(list.back().get());
      }
    }
  }
};

void BM_ArcherFrame(benchmark::State& state) {
  ArcherField field;
  for (auto _ : state) {
    field.dialog->UpdateArcherTargets(1.0f / 120);
    benchmark::DoNotOptimize(field.widget->GetChildAt(20));
  }
  state.counters["targets"] = static_cast<double>(field.dialog->_targets.size());
}
BENCHMARK(BM_ArcherFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
