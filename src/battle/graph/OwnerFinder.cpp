/*
 * Forwards an owner lookup to the installed provider, and implements the battle's provider by
 * going from the graph's agent to its graph manager. A missing provider, agent or manager gives
 * null.
 */
#include "battle/graph/OwnerFinder.h"

#include "battle/core/BattleWorld.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/Graph.h"
#include "battle/graph/GraphOwner.h"
#include "battle/graph/ProviderSlot.h"

namespace battle {

namespace detail_OwnerFinder {
// Built on first use, so a provider can be set even during another file's static initialisation.
graph::ProviderSlot<IOwnerFinder>& Slot() {
  static graph::ProviderSlot<IOwnerFinder> slot;
  return slot;
}
}  // namespace detail_OwnerFinder

void OwnerFinder::SetProvider(std::shared_ptr<IOwnerFinder> provider) { detail_OwnerFinder::Slot().Set(std::move(provider)); }

std::shared_ptr<IOwnerFinder> OwnerFinder::Provider() { return detail_OwnerFinder::Slot().Get(); }

std::shared_ptr<GraphOwner> OwnerFinder::FindOwner(const graph::Graph& graph) {
  // This hold keeps the finder alive through the call if another thread replaces the provider
  // meanwhile.
  const std::shared_ptr<IOwnerFinder> provider = Provider();
  return provider ? provider->FindOwner(graph) : nullptr;
}

std::shared_ptr<GraphOwner> BattleOwnerFinder::FindOwner(const graph::Graph& graph) {
  if (!graph.agent || !graph.agent->fsmManager) return nullptr;
  return graph.agent->fsmManager->FindOwner(graph);
}

}  // namespace battle
