// What a battle loads before its world is built: the graph bundles (started
// first and awaited last), the tables the battle reads, the battle-end award
// list cleared, the map's nested tables (its waves and parameters), and the
// display factory with its model pool capacity. The start-up installs Load as
// the battle scene's load step; the idle battle behind the main screen uses
// the table, nest and bundle loads as well.
//
//   battle::BattleManager::DefaultSetup().load = &modes::BattleSceneLoad::Load;
//   co_await modes::BattleSceneLoad::LoadMapNests(initData.param1);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

namespace battle {
struct BattleInitData;
class IGraphBundleSource;
}  // namespace battle

namespace data {
class BundleFilesManager;
}

namespace modes {

class BattleSceneLoad {
 public:
  // The battle scene's loads, in order; each step logs what it did ("[Battle] ...").
  static platform::Task<> Load(const battle::BattleInitData& initData);

  // Starts loading the start data's graph bundles from the running asset package into the data
  // bundle manager; answers the bundles loaded. The Skill and Buff tables (whose Blueprints name
  // bundles) are loaded first when they are not. Another manager and source (tests) must outlive the task.
  static platform::Task<std::vector<std::string>> LoadGraphBundles(const battle::BattleInitData& initData,
                                                                   data::BundleFilesManager* files = nullptr,
                                                                   battle::IGraphBundleSource* assets = nullptr);
  // The running asset package as a source of graph bundles (one for the process).
  static battle::IGraphBundleSource& PackageSource();
  // The tables that the client parameter BattleTables names (those this client has) and every
  // table the battle reads its rows from, each unless it is loaded.
  static platform::Task<> LoadBattleTables();
  // The nested tables of the Map row `mapId` (not required: a missing file leaves them empty).
  // False when the Map table has no such row.
  static platform::Task<bool> LoadMapNests(std::int32_t mapId);
};

}  // namespace modes
