// Finds the owner that holds a graph: a task that has its graph can reach the owner that runs it
// (its update mode, its pristine variables). One provider serves the process; the battle's looks
// in the graph owners of the graph's battle.
//
//   battle::OwnerFinder::SetProvider(std::make_shared<battle::BattleOwnerFinder>());
//   std::shared_ptr<battle::GraphOwner> owner = battle::OwnerFinder::FindOwner(graph);
#pragma once

#include <memory>

namespace battle {

class GraphOwner;
namespace graph {
class Graph;
}

class IOwnerFinder {
 public:
  virtual ~IOwnerFinder() = default;
  // The owner holding `graph`, or null.
  virtual std::shared_ptr<GraphOwner> FindOwner(const graph::Graph& graph) = 0;
};

class OwnerFinder {
 public:
  static void SetProvider(std::shared_ptr<IOwnerFinder> provider);
  static std::shared_ptr<IOwnerFinder> Provider();
  // Null without a provider.
  static std::shared_ptr<GraphOwner> FindOwner(const graph::Graph& graph);
};

// The battle's finder: the graph's agent is its battle, whose graph manager keeps one owner per
// graph name.
class BattleOwnerFinder final : public IOwnerFinder {
 public:
  std::shared_ptr<GraphOwner> FindOwner(const graph::Graph& graph) override;
};

}  // namespace battle
