// The graph bundles a battle needs: "Common" and "Wall1", one "Hero{0:#00}"
// per hero (Hero07, Hero123), and the bundles named by the directory part of
// the Blueprint of every skill and buff of the start data. Bundles are loaded
// from the asset package as "data_<name>" into the data bundle manager's
// named bundles, and reached only through that bundle index, never as paths.
// The battle scene and the idle battle load them asynchronously (a web package
// fetches them from the asset host); the synchronous load serves bundles that
// are already in memory.
//
//   std::vector<std::string> names = battle::FSMBundleHelper::CollectBundles(initData, tables);
//   platform::Task<std::vector<std::string>> loads = battle::FSMBundleHelper::LoadFSMs(initData, tables, files, assets);
//   ...                                                  // other loads meanwhile
//   std::vector<std::string> loaded = co_await std::move(loads);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tasks/Task.h"

namespace data {
class BundleFilesManager;
}

namespace battle {

struct BattleInitData;
class IBattleTables;

// The asset package as the graph bundles need it.
class IGraphBundleSource {
 public:
  virtual ~IGraphBundleSource() = default;
  // The package knows the asset (without error).
  virtual bool HasAsset(std::string_view assetName) = 0;
  // The asset's bytes; none when it cannot be loaded (logged by the source).
  virtual std::optional<std::vector<std::uint8_t>> LoadAsset(std::string_view assetName) = 0;
  // The same load awaited (from the asset host when the device lacks the file).
  // Default: the synchronous load.
  virtual platform::Task<std::optional<std::vector<std::uint8_t>>> LoadAssetAsync(std::string assetName);
};

class FSMBundleHelper {
 public:
  static constexpr const char* SharedBundles[] = {"Common", "Wall1"};

  // "Hero" and the id with at least two digits.
  static std::string HeroBundleName(std::int32_t heroId);
  // The directory part of a blueprint ("" when it has none).
  static std::string BundleOfBlueprint(std::string_view blueprint);
  static void CollectSkillBundles(std::vector<std::string>& list, const std::vector<std::int32_t>& skillIds,
                                  const IBattleTables& tables);
  static void CollectBuffBundles(std::vector<std::string>& list, const std::vector<std::int32_t>& buffIds,
                                 const IBattleTables& tables);
  // The bundle names of a battle, in load order (the last load's Cache).
  static std::vector<std::string> CollectBundles(const BattleInitData& initData, const IBattleTables& tables);

  // Starts loading every bundle of the battle that the package knows, all at
  // once, and completes when all have ended; answers the names loaded. An
  // unknown one is skipped with a log line (a graph that a row names from it is
  // an Error when the battle asks for it, FSMManager::GetFSM). Nothing when the
  // manager reads loose files. `files` and `assets` must outlive the task.
  static platform::Task<std::vector<std::string>> LoadFSMs(const BattleInitData& initData, const IBattleTables& tables,
                                                           data::BundleFilesManager& files, IGraphBundleSource& assets);
  // The one bundle of a hero, the same way; false when unknown or unreadable.
  static platform::Task<bool> LoadHeroFSM(std::int32_t heroId, data::BundleFilesManager& files, IGraphBundleSource& assets);
  // Loads one bundle; false when unknown or unreadable.
  static platform::Task<bool> LoadBundleAsync(std::string name, data::BundleFilesManager& files, IGraphBundleSource& assets);
  static bool LoadBundle(const std::string& name, data::BundleFilesManager& files, IGraphBundleSource& assets);
};

}  // namespace battle
