// The registry of table objects by class and the load of one table file:
// tables are registered once and loaded on demand, each file at most once
// until the table is unloaded. Nested tables of a record (a season, a map
// version, a battle map) are cached by their folder.
//
//   data::TableManager& tm = data::TableManager::Instance();
//   tm.Init(config::Tables::AllTables());
//   co_await tm.LoadTable<ItemTable>();           // reads "Item.csv" unless loaded
//
// A missing file is logged ("[TableManager] LoadTable ... not found!") when
// the table is necessary; a damaged one is logged ("[TableManager] Parse
// Table ...") and leaves the table unloaded and empty. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "data/BundleFilesManager.h"
#include "data/INest.h"
#include "data/Table.h"
#include "platform/tasks/Task.h"

namespace data {

class TableManager {
 public:
  // The process's manager, over BundleFilesManager::Instance().
  static TableManager& Instance();

  explicit TableManager(BundleFilesManager& files);

  // Empties the registry, then registers every table under its own class;
  // throws core::ArgumentException for a class given twice (nothing registered then).
  void Init(const std::vector<Table<>*>& tables);
  // Unloads every registered table and forgets the registry and the nest cache. The full reset
  // (test fixtures between tests): it also frees every row a reload kept (RetiredRows::FreeAll),
  // the frame's own included, so nothing made before may still hold a row.
  void Clear();

  bool IsLoaded(std::type_index tableType) const;
  template <class TableT>
  bool IsLoaded() const {
    return IsLoaded(std::type_index(typeid(TableT)));
  }

  // The registered class named like the file (without folder and extension)
  // followed by "Table", first in registration order; nullopt when none.
  std::optional<std::type_index> GetTableType(std::string_view fileName) const;
  // The registered object of a class, or null.
  Table<>* GetTable(std::type_index tableType) const;
  const std::vector<Table<>*>& Tables() const { return order_; }

  // Loads the registered table of a class from "<record name>.csv" unless it is
  // unknown or loaded. Completes at once unless the file is being read by
  // another load, which it waits for frame by frame.
  platform::Task<> LoadTable(std::type_index tableType);
  template <class TableT>
  platform::Task<> LoadTable() {
    return LoadTable(std::type_index(typeid(TableT)));
  }
  // Reads `fileName` into `table` (a missing file is logged when `necessary`).
  platform::Task<> LoadTable(std::string fileName, Table<>& table, bool necessary);

  // Starts every load at once and completes when all have; fails (after all
  // have ended) when one failed.
  platform::Task<> LoadTables(const std::vector<Table<>*>& tables);
  platform::Task<> LoadTables(const std::vector<std::type_index>& tableTypes);
  // By file names: a name that matches no registered class fails the combined
  // task with core::ArgumentException; the other names still load.
  platform::Task<> LoadTables(const std::vector<std::string>& names);
  // A list text split at ";" (empty parts dropped, no trimming): "ClientParameter;Parameter".
  platform::Task<> LoadTables(std::string_view text);

  // The nested tables of one owner, from its nest path: a path loaded before
  // hands the owner the cached tables (no load, no Finish) when they are of the
  // owner's own table classes, in its order, and were read from the files the
  // bundle holds now; otherwise the owner's own tables are cached at once (in
  // place of a set read from files since replaced), loaded together, then Finish runs.
  platform::Task<> LoadNests(INest* nest, bool necessary);

  // What one attempt at a table load did: finished (loaded, skipped, failed,
  // not found) or found the file being read by another load (try next frame).
  enum class LoadStep { Done, Busy };

  // One synchronous attempt at loading the registered table of `tableType`
  // from "<record name>.csv" (nothing when unknown or loaded).
  LoadStep TryLoadTable(std::type_index tableType);
  // One synchronous attempt at reading `fileName` into `table`.
  LoadStep TryLoadTable(const std::string& fileName, Table<>& table, bool necessary);

  // The nest cache: tables loaded under a nest path. Without `like`, the first set of the
  // path; with it, the set of the same table classes in the same order, read from the
  // files the bundle holds now.
  bool TryGetNestTables(const std::string& fileName, std::vector<std::shared_ptr<Table<>>>& tables) const;
  bool TryGetNestTables(const std::string& fileName, const std::vector<std::shared_ptr<Table<>>>& like,
                        std::vector<std::shared_ptr<Table<>>>& tables);
  // Throws core::ArgumentException for a path given twice with a set of the same classes
  // read from the same files; a set whose files the bundle has replaced since is dropped.
  void SetNestTables(const std::string& fileName, std::vector<std::shared_ptr<Table<>>> tables);

  BundleFilesManager& Files() { return files_; }

 private:
  BundleFilesManager& files_;
  std::vector<Table<>*> order_;
  std::unordered_map<std::type_index, Table<>*> tables_;
  // One cached set of nested tables, with the bundle's entry of each table's file when it was cached.
  struct NestSet {
    std::vector<std::shared_ptr<Table<>>> tables;
    std::vector<std::weak_ptr<IndependentFile>> files;
  };
  std::vector<std::weak_ptr<IndependentFile>> NestFiles(const std::string& path,
                                                        const std::vector<std::shared_ptr<Table<>>>& tables);
  bool NestSetFits(const std::string& path, const NestSet& set, const std::vector<std::shared_ptr<Table<>>>& like);
  std::unordered_map<std::string, std::vector<NestSet>> nestTables_;
};

}  // namespace data
