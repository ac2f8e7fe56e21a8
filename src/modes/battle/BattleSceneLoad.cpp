#include "modes/battle/BattleSceneLoad.h"

#include <memory>
#include <typeindex>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleManager.h"
#include "battle/core/RegistryBattleTables.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/PackageGraphBundleSource.h"
#include "battle/view/ViewModelFactory.h"
#include "config/BuffTable.h"
#include "config/Map.h"
#include "config/MapTable.h"
#include "config/SkillTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/BundleFilesManager.h"
#include "data/TableHelper.h"
#include "data/TableManager.h"
#include "data/params/BattleModes.h"
#include "data/params/ModesBattle.h"
#include "modes/battle/BattleEndAwardData.h"

namespace modes {

namespace detail_BattleSceneLoad {

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

}  // namespace detail_BattleSceneLoad

battle::IGraphBundleSource& BattleSceneLoad::PackageSource() {
  // It holds no state of its own (the default package is looked up at each call), so one serves
  // every load and outlives each.
  static battle::PackageGraphBundleSource source;
  return source;
}

platform::Task<std::vector<std::string>> BattleSceneLoad::LoadGraphBundles(const battle::BattleInitData& initData,
                                                                           data::BundleFilesManager* filesIn,
                                                                           battle::IGraphBundleSource* assets) {
  using detail_BattleSceneLoad::Join;
  // The bundle names come from the skills' and buffs' Blueprints: their tables first.
  if (!config::SkillTable::Instance().IsLoaded() || !config::BuffTable::Instance().IsLoaded()) {
    co_await data::TableHelper::LoadTable<config::SkillTable, config::BuffTable>();
  }
  data::BundleFilesManager& files = filesIn ? *filesIn : data::BundleFilesManager::Instance();
  if (!files.UseBin()) {
    core::Log::Info("[Battle] graph bundles: the data files are loose, graphs are read from the Blueprints folder");
    co_return std::vector<std::string>{};
  }
  // The rows the world will read: the set-up's own tables, else the registry's.
  std::shared_ptr<const battle::IBattleTables> tables = battle::BattleManager::DefaultSetup().services.tables;
  if (!tables) tables = battle::RegistryBattleTables::Current();
  core::Log::Info("[Battle] loading graph bundles " + Join(battle::FSMBundleHelper::CollectBundles(initData, *tables)));
  std::vector<std::string> loaded =
      co_await battle::FSMBundleHelper::LoadFSMs(initData, *tables, files, assets ? *assets : PackageSource());
  co_return loaded;
}

platform::Task<> BattleSceneLoad::LoadBattleTables() {
  data::TableManager& manager = data::TableManager::Instance();
  std::vector<std::type_index> types;
  std::vector<std::string> unknown;
  auto add = [&](std::type_index type) {
    if (manager.IsLoaded(type)) return;
    for (const std::type_index& t : types)
      if (t == type) return;
    types.push_back(type);
  };
  for (const std::string& name : data::ClientParameterFields::BattleTables) {
    if (std::optional<std::type_index> type = manager.GetTableType(name)) {
      add(*type);
    } else {
      unknown.push_back(name);
    }
  }
  // The rows the battle reads besides (the battle's texts and bubbles among them).
  for (const data::Table<>* table : battle::RegistryBattleTables::SourceTables())
    if (table) add(typeid(*table));
  if (!unknown.empty()) {
    core::Log::Info("[Battle] BattleTables names tables this client has no rows for: " + detail_BattleSceneLoad::Join(unknown));
  }
  if (!types.empty()) co_await data::TableHelper::LoadTables(types);
}

platform::Task<bool> BattleSceneLoad::LoadMapNests(std::int32_t mapId) {
  if (!config::MapTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MapTable>();
  // The table's own row: its nested tables are shared with every reader of the row.
  auto* row = const_cast<config::Map*>(config::MapTable::Instance().Get(mapId));
  if (!row) {
    core::Log::Warn("[Battle] map " + std::to_string(mapId) + " has no Map row: no waves to load");
    co_return false;
  }
  co_await data::TableHelper::LoadNests(row, false);
  // The row may have been replaced by a reload meanwhile: look it up again.
  const config::Map* loaded = config::MapTable::Instance().Get(mapId);
  const auto waves = loaded ? loaded->LoadedWaveTable() : nullptr;
  const auto parameters = loaded ? loaded->LoadedParameterTable() : nullptr;
  core::Log::Info("[Battle] map " + std::to_string(mapId) +
                  " nested tables: " + (waves ? std::to_string(waves->Count()) + " wave rows" : std::string("no wave table")) +
                  ", " + (parameters ? "its parameters" : std::string("no parameter table")));
  co_return true;
}

platform::Task<> BattleSceneLoad::Load(const battle::BattleInitData& initData) {
  // 2. The graph bundles start loading now and are awaited last.
  platform::Task<std::vector<std::string>> bundles = LoadGraphBundles(initData);
  // 3.
  co_await LoadBattleTables();
  // 4.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<BattleEndAwardData>().itemList.reset();
  // 5.
  co_await LoadMapNests(initData.param1);
  // 6. The factory is the battle services' (installed at start-up); its pools get their capacity.
  if (!battle::BattleManager::DefaultSetup().services.display) {
    core::Log::Warn("[Battle] no display factory installed: the battle shows nothing");
  } else if (!battle::ViewModelFactory::EnableModelCapacity(data::ClientParameterFields::ModelPrefabMaxSize)) {
    core::Log::Info("[Battle] no model manager in the scene: model pool capacities not set");
  }
  // 7.
  const std::vector<std::string> loaded = co_await std::move(bundles);
  core::Log::Info("[Battle] graph bundles loaded: " + detail_BattleSceneLoad::Join(loaded));
}

}  // namespace modes
