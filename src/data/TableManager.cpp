/*
 * Keeps the registered tables by class, loads them from bundle files and caches nested table sets
 * by folder. The awaitable loads come down to TryLoadTable, one synchronous attempt that a
 * coroutine repeats frame by frame while another load has the file's isUsing flag set. The list
 * overloads start one task per entry and join them with WhenAll. Init has to come before loads by
 * class, because an unregistered class counts as done without a message. Nested tables need no
 * registration; their sets remember the bundle entries they came from, so replaced files can be
 * noticed.
 */
#include "data/TableManager.h"

#include <cstdio>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/RetiredRows.h"
#include "data/TableHelper.h"
#include "data/TableLoadSerial.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/WhenAll.h"

namespace data {

namespace detail_TableManager {
std::string Seconds3(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}
// The co_return makes this a coroutine, so the exception ends up in the returned task instead of
// leaving the call. That lets the caller's loop go on to start the other names.
platform::Task<> NoSuchTable(std::string name) {
  throw core::ArgumentException("[TableManager] LoadTables: no registered table for the name \"" + name + "\"");
  co_return;
}
}  // namespace detail_TableManager

TableManager& TableManager::Instance() {
  static TableManager manager(BundleFilesManager::Instance());
  return manager;
}

TableManager::TableManager(BundleFilesManager& files) : files_(files) {}

// Both containers are filled as locals and moved in at the end, so a null or repeated table throws
// with the former registry still in place.
void TableManager::Init(const std::vector<Table<>*>& tables) {
  std::vector<Table<>*> order;
  std::unordered_map<std::type_index, Table<>*> byType;
  for (Table<>* t : tables) {
    if (t == nullptr) throw core::ArgumentException("[TableManager] Init: a null table");
    if (!byType.emplace(std::type_index(typeid(*t)), t).second) {
      throw core::ArgumentException("[TableManager] Init: table class " + t->GetTableClassName() + " given twice");
    }
    order.push_back(t);
  }
  order_ = std::move(order);
  tables_ = std::move(byType);
}

void TableManager::Clear() {
  // Unloading has to come before order_ is cleared, since the manager reaches its tables through
  // these pointers and does not own them.
  for (Table<>* t : order_) t->Unload();
  order_.clear();
  tables_.clear();
  nestTables_.clear();
  RetiredRows::FreeAll();
}

bool TableManager::IsLoaded(std::type_index tableType) const {
  const Table<>* t = GetTable(tableType);
  return t != nullptr && t->IsLoaded();
}

Table<>* TableManager::GetTable(std::type_index tableType) const {
  auto it = tables_.find(tableType);
  return it == tables_.end() ? nullptr : it->second;
}

std::optional<std::type_index> TableManager::GetTableType(std::string_view fileName) const {
  std::string_view name = fileName;
  // The folder is cut before the extension, so "Season/1/IdRow.csv" becomes "IdRow.csv", then
  // "IdRow", and the class looked for is "IdRowTable".
  if (const std::size_t slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  const std::string wanted = std::string(name) + "Table";
  // Walks order_ and not the unordered map, so that the first match follows the order of
  // registration.
  for (Table<>* t : order_) {
    if (t->GetTableClassName() == wanted) return std::type_index(typeid(*t));
  }
  return std::nullopt;
}

platform::Task<> TableManager::LoadTable(std::type_index tableType) {
  Table<>* table = GetTable(tableType);
  if (table == nullptr || table->IsLoaded()) co_return;
  co_await LoadTable(table->GetName() + std::string(TableHelper::TableSuffix), *table, true);
}

// The name is taken by value because the coroutine may stay suspended after the caller's string is
// gone. The table is held by reference and must live until the task completes.
platform::Task<> TableManager::LoadTable(std::string fileName, Table<>& table, bool necessary) {
  while (TryLoadTable(fileName, table, necessary) == LoadStep::Busy) co_await platform::Yield();
}

// Goes by class: what gets loaded is the registered object of each table's class, even if another
// object of that class was passed. Null entries are dropped.
platform::Task<> TableManager::LoadTables(const std::vector<Table<>*>& tables) {
  std::vector<std::type_index> types;
  for (Table<>* t : tables) {
    if (t != nullptr) types.emplace_back(typeid(*t));
  }
  return LoadTables(types);
}

platform::Task<> TableManager::LoadTables(const std::vector<std::type_index>& tableTypes) {
  std::vector<platform::Task<>> loads;
  loads.reserve(tableTypes.size());
  // LoadTable takes the type by value, so the tasks do not depend on `tableTypes`, which may be a
  // temporary of the caller.
  for (std::type_index t : tableTypes) loads.push_back(LoadTable(t));
  return platform::WhenAll(std::move(loads));
}

platform::Task<> TableManager::LoadTables(const std::vector<std::string>& names) {
  std::vector<platform::Task<>> loads;
  loads.reserve(names.size());
  for (const std::string& name : names) {
    const std::optional<std::type_index> type = GetTableType(name);
    // An unknown name gets a task that fails instead of a throw here, so one bad name does not
    // keep the rest from starting.
    loads.push_back(type ? LoadTable(*type) : detail_TableManager::NoSuchTable(name));
  }
  return platform::WhenAll(std::move(loads));
}

platform::Task<> TableManager::LoadTables(std::string_view text) { return LoadTables(TableHelper::SplitTableNames(text)); }

// The owner is used again after the wait, so `nest` must stay alive until the task completes.
platform::Task<> TableManager::LoadNests(INest* nest, bool necessary) {
  if (nest == nullptr) co_return;
  const std::string path = nest->GetNestPath();
  std::vector<std::shared_ptr<Table<>>> tables = nest->GetNestTables();
  std::vector<std::shared_ptr<Table<>>> cached;
  if (TryGetNestTables(path, tables, cached)) {
    nest->SetNestTables(cached);
    co_return;
  }
  SetNestTables(path, tables);  // before loading: an owner asking meanwhile gets them at once
  std::vector<platform::Task<>> loads;
  loads.reserve(tables.size());
  for (const auto& t : tables) {
    // The file name is the nest path put directly before the table's name, as in "Season/1/" +
    // "IdRow" + ".csv", so the path must bring its own final "/".
    if (t) loads.push_back(LoadTable(path + t->GetName() + std::string(TableHelper::TableSuffix), *t, necessary));
  }
  co_await platform::WhenAll(std::move(loads));
  // Missing files and parse errors are logged inside TryLoadTable and do not fail the tasks, so
  // Finish also runs when some tables stayed unloaded. Owners have to test IsLoaded themselves.
  nest->Finish();
}

TableManager::LoadStep TableManager::TryLoadTable(std::type_index tableType) {
  Table<>* table = GetTable(tableType);
  if (table == nullptr || table->IsLoaded()) return LoadStep::Done;
  return TryLoadTable(table->GetName() + ".csv", *table, true);
}

TableManager::LoadStep TableManager::TryLoadTable(const std::string& fileName, Table<>& table, bool necessary) {
  std::shared_ptr<IndependentFile> file = files_.GetFile(fileName);
  if (!file) {
    if (necessary) core::Log::Error("[TableManager] LoadTable " + fileName + " not found!");
    return LoadStep::Done;
  }
  const std::string tableName = table.GetTableClassName();
  // Tested before IsLoaded, so a caller waits until the running read is over instead of judging a
  // half-read table.
  if (file->isUsing) return LoadStep::Busy;
  // Reached by a load that waited while another one filled the same table; it ends here without a
  // second read.
  if (table.IsLoaded()) return LoadStep::Done;

  file->stopWatch.Start();
  // Both catch blocks below swallow the exception, so control reaches the line that clears the
  // flag. If it stayed set, later loads of this file would wait forever.
  file->isUsing = true;
  try {
    std::optional<ReadStream> stream = files_.GetFileSteam(*file);
    // Caught just below, so a file that cannot be opened is logged like a parse error.
    if (!stream) throw std::runtime_error("the file " + fileName + " cannot be opened");
    // A block table keeps the stream for its later row reads; the stream shares
    // the bundle body, so nothing has to stay open here.
    if (file->isBin) {
      table.LoadBinary(std::move(*stream));
    } else {
      table.LoadCsv(std::move(*stream));
    }
  } catch (const std::exception& e) {
    core::Log::Error("[TableManager] Parse Table " + tableName + ": " + e.what() + " ");
  } catch (...) {
    core::Log::Error("[TableManager] Parse Table " + tableName + ": unknown error ");
  }
  file->isUsing = false;
  // A failed load leaves the table unloaded and so without a new serial; code comparing serials
  // sees no change.
  if (table.IsLoaded()) TableLoadSerial::Note(table);
  file->stopWatch.Stop();
  // Written after a failed load as well, following its error line, so it does not prove that the
  // table is loaded.
  core::Log::Info("[TableManager] LoadTable End! " + tableName + "@" + fileName +
                  " costTime:" + detail_TableManager::Seconds3(file->stopWatch.TotalSeconds()));
  return LoadStep::Done;
}

bool TableManager::TryGetNestTables(const std::string& fileName, std::vector<std::shared_ptr<Table<>>>& tables) const {
  auto it = nestTables_.find(fileName);
  if (it == nestTables_.end() || it->second.empty()) return false;
  tables = it->second.front().tables;
  return true;
}

bool TableManager::TryGetNestTables(const std::string& fileName, const std::vector<std::shared_ptr<Table<>>>& like,
                                    std::vector<std::shared_ptr<Table<>>>& tables) {
  auto it = nestTables_.find(fileName);
  if (it == nestTables_.end()) return false;
  for (const NestSet& set : it->second) {
    if (NestSetFits(fileName, set, like)) {
      tables = set.tables;
      return true;
    }
  }
  return false;
}

std::vector<std::weak_ptr<IndependentFile>> TableManager::NestFiles(const std::string& path,
                                                                    const std::vector<std::shared_ptr<Table<>>>& tables) {
  std::vector<std::weak_ptr<IndependentFile>> files;
  files.reserve(tables.size());
  for (const auto& t : tables) {
    // A null table or a missing file gives an empty pointer rather than no entry, which keeps the
    // indexes in step with the tables.
    files.push_back(t ? files_.GetFile(path + t->GetName() + std::string(TableHelper::TableSuffix))
                      : std::shared_ptr<IndependentFile>());
  }
  return files;
}

// The set serves an owner whose own tables are `like`: the same classes in the same order (a set
// of another kind of owner under the same folder would be read at the wrong places), each read
// from the entry the bundle holds now (a hot update's bundle replaces the entries, and the set
// then holds the rows of the earlier file).
bool TableManager::NestSetFits(const std::string& path, const NestSet& set, const std::vector<std::shared_ptr<Table<>>>& like) {
  if (set.tables.size() != like.size()) return false;
  for (std::size_t i = 0; i < like.size(); ++i) {
    const Table<>* mine = like[i].get();
    const Table<>* theirs = set.tables[i].get();
    if ((mine == nullptr) != (theirs == nullptr)) return false;
    // The null test above has shown that both or neither are null, so `theirs` can be dereferenced
    // once `mine` is set.
    if (mine && typeid(*mine) != typeid(*theirs)) return false;
  }
  const auto now = NestFiles(path, set.tables);
  for (std::size_t i = 0; i < now.size(); ++i) {
    // Entries are compared by identity. A file missing both then and now gives null on both sides
    // and still fits, while a replaced entry is a different object and makes the set unfit.
    if (now[i].lock() != set.files[i].lock() || (set.files[i].expired() && !now[i].expired())) return false;
  }
  return true;
}

void TableManager::SetNestTables(const std::string& fileName, std::vector<std::shared_ptr<Table<>>> tables) {
  std::vector<NestSet>& sets = nestTables_[fileName];
  for (auto it = sets.begin(); it != sets.end();) {
    if (NestSetFits(fileName, *it, tables)) {
      throw core::ArgumentException("[TableManager] nest path " + fileName + " cached twice");
    }
    // A set of the same classes read from files since replaced is dropped for the new one.
    bool sameKind = it->tables.size() == tables.size();
    // A fitting set has thrown above, so one with the same classes at this point was read from
    // other files. Sets of different classes are kept beside the new one under the same path.
    for (std::size_t i = 0; sameKind && i < tables.size(); ++i) {
      sameKind =
          (tables[i] == nullptr) == (it->tables[i] == nullptr) && (!tables[i] || typeid(*tables[i]) == typeid(*it->tables[i]));
    }
    it = sameKind ? sets.erase(it) : it + 1;
  }
  NestSet set;
  // The files are looked up through `tables`, so this has to happen before the move on the next
  // line empties it.
  set.files = NestFiles(fileName, tables);
  set.tables = std::move(tables);
  sets.push_back(std::move(set));
}

}  // namespace data
