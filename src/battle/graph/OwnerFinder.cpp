#include "battle/graph/OwnerFinder.h"

#include <mutex>

#include "battle/core/BattleWorld.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/Graph.h"
#include "battle/graph/GraphOwner.h"

namespace battle {

namespace detail_OwnerFinder {
struct Slot {
  std::mutex lock;
  std::shared_ptr<IOwnerFinder> provider;
};
Slot& S() {
  static Slot slot;
  return slot;
}
}  // namespace detail_OwnerFinder

void OwnerFinder::SetProvider(std::shared_ptr<IOwnerFinder> provider) {
  auto& s = detail_OwnerFinder::S();
  std::lock_guard guard(s.lock);
  s.provider = std::move(provider);
}

std::shared_ptr<IOwnerFinder> OwnerFinder::Provider() {
  auto& s = detail_OwnerFinder::S();
  std::lock_guard guard(s.lock);
  return s.provider;
}

std::shared_ptr<GraphOwner> OwnerFinder::FindOwner(const graph::Graph& graph) {
  const std::shared_ptr<IOwnerFinder> provider = Provider();
  return provider ? provider->FindOwner(graph) : nullptr;
}

std::shared_ptr<GraphOwner> BattleOwnerFinder::FindOwner(const graph::Graph& graph) {
  if (!graph.agent || !graph.agent->fsmManager) return nullptr;
  return graph.agent->fsmManager->FindOwner(graph);
}

}  // namespace battle
