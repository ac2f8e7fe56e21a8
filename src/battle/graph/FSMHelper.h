// The process-wide side of battle graphs: the graph loader and serializer
// installed once, the pristine variables of every graph name (board assets),
// and one pool of parsed graphs per name, so a graph file is parsed before it
// is needed and parsed graphs are reused from battle to battle. The pools and
// assets are guarded by one lock (preloading may run on a worker).
//
//   battle::FSMHelper::InitEnv();
//   battle::FSMHelper::PreloadGraphToPool("Hero01/Skill1", true);
//   std::unique_ptr<battle::graph::FSM> g = battle::FSMHelper::GetNewGraphFromPool("Hero01/Skill1");
//   battle::FSMHelper::ReturnToPool("Hero01/Skill1", std::move(g), /*emptyOnly=*/true);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/graph/Graph.h"
#include "battle/graph/GraphOwner.h"

namespace data {
class BundleFilesManager;
}

namespace battle {

class FSMHelper {
 public:
  // Once per process: the game's graph loader over the data bundle manager,
  // the parameters' BSON choice, empty pools, and a fresh preload count.
  static void InitEnv();
  // Installs a graph loader over `files` in place of the process's manager (tests, tools).
  static void InitEnv(data::BundleFilesManager& files);

  // Preloading is allowed: under PreloadGraphNum since the last pause, or the pause (PreloadGraphMaxCd ms) is over.
  static bool CanPreLoad();
  // Parses the graph into its name's pool (with `createEmptyOnly`, only when that pool is empty).
  static void PreloadGraphToPool(const std::string& graphName, bool createEmptyOnly);
  static std::shared_ptr<const graph::Blackboard> GetBoardAsset(std::string_view graphName);
  // Keeps a copy of the graph's variables as its name's board asset, unless one is kept already.
  static void SetupBoardAsset(const graph::FSM& graph);
  // A graph from the name's pool, or on a miss a newly read one (and no more preloading in this process).
  static std::unique_ptr<graph::FSM> GetNewGraphFromPool(const std::string& graphName);
  // Cleans the graph (variables back to the board asset, unbound, stopped) and
  // pools it, unless `emptyOnly` and the pool holds one already.
  static void ReturnToPool(const std::string& key, std::unique_ptr<graph::FSM> graph, bool emptyOnly);
  // A new owner holding a pooled graph set up with the agent and update service.
  static std::shared_ptr<GraphOwner> SetupAsTemplate(const std::string& graphFileName, BattleWorld* agent,
                                                     graph::IUpdateSystem* updateSystem);
  // Writes the owner's variable (creating it when the blackboard has none of that name).
  template <class T>
  static void SetVariableValue(GraphOwner& owner, std::string_view varName, const T& value) {
    if (graph::Blackboard* bb = owner.blackboard()) bb->SetVariableValue<T>(varName, value);
  }

  static std::size_t PoolCount(std::string_view graphName);
  static bool EnablePoolInBackground();
  static std::int32_t PreLoadCount();
  // Forgets pools, board assets and the once-flag (tests).
  static void ResetProcessState();
};

}  // namespace battle
