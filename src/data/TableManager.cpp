#include "data/TableManager.h"

#include <cstdio>

#include "core/Exceptions.h"
#include "core/Log.h"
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

void TableManager::Init(const std::vector<Table<>*>& tables) {
  std::vector<Table<>*> order;
  std::unordered_map<std::type_index, Table<>*> byType;
  for (Table<>* t : tables) {
    if (t == nullptr) throw core::ArgumentException("[TableManager] Init: a null table");
    if (!byType.emplace(std::type_index(typeid(*t)), t).second) {
      throw core::ArgumentException("[TableManager] Init: table class " + t->GetTableClassName() +
                                    " given twice");
    }
    order.push_back(t);
  }
  order_ = std::move(order);
  tables_ = std::move(byType);
}

void TableManager::Clear() {
  for (Table<>* t : order_) t->Unload();
  order_.clear();
  tables_.clear();
  nestTables_.clear();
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
  if (const std::size_t slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  const std::string wanted = std::string(name) + "Table";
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

platform::Task<> TableManager::LoadTable(std::string fileName, Table<>& table, bool necessary) {
  while (TryLoadTable(fileName, table, necessary) == LoadStep::Busy) co_await platform::Yield();
}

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
  for (std::type_index t : tableTypes) loads.push_back(LoadTable(t));
  return platform::WhenAll(std::move(loads));
}

platform::Task<> TableManager::LoadTables(const std::vector<std::string>& names) {
  std::vector<platform::Task<>> loads;
  loads.reserve(names.size());
  for (const std::string& name : names) {
    const std::optional<std::type_index> type = GetTableType(name);
    loads.push_back(type ? LoadTable(*type) : detail_TableManager::NoSuchTable(name));
  }
  return platform::WhenAll(std::move(loads));
}

platform::Task<> TableManager::LoadTables(std::string_view text) { return LoadTables(TableHelper::SplitTableNames(text)); }

platform::Task<> TableManager::LoadNests(INest* nest, bool necessary) {
  if (nest == nullptr) co_return;
  const std::string path = nest->GetNestPath();
  std::vector<std::shared_ptr<Table<>>> tables;
  if (TryGetNestTables(path, tables)) {
    nest->SetNestTables(tables);
    co_return;
  }
  tables = nest->GetNestTables();
  SetNestTables(path, tables);  // before loading: an owner asking meanwhile gets them at once
  std::vector<platform::Task<>> loads;
  loads.reserve(tables.size());
  for (const auto& t : tables) {
    if (t) loads.push_back(LoadTable(path + t->GetName() + std::string(TableHelper::TableSuffix), *t, necessary));
  }
  co_await platform::WhenAll(std::move(loads));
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
  if (file->isUsing) return LoadStep::Busy;
  if (table.IsLoaded()) return LoadStep::Done;

  file->stopWatch.Start();
  file->isUsing = true;
  try {
    std::optional<ReadStream> stream = files_.GetFileSteam(*file);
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
  if (table.IsLoaded()) TableLoadSerial::Note(table);
  file->stopWatch.Stop();
  core::Log::Info("[TableManager] LoadTable End! " + tableName + "@" + fileName +
                  " costTime:" + detail_TableManager::Seconds3(file->stopWatch.TotalSeconds()));
  return LoadStep::Done;
}

bool TableManager::TryGetNestTables(const std::string& fileName, std::vector<std::shared_ptr<Table<>>>& tables) const {
  auto it = nestTables_.find(fileName);
  if (it == nestTables_.end()) return false;
  tables = it->second;
  return true;
}

void TableManager::SetNestTables(const std::string& fileName, std::vector<std::shared_ptr<Table<>>> tables) {
  if (!nestTables_.emplace(fileName, std::move(tables)).second) {
    throw core::ArgumentException("[TableManager] nest path " + fileName + " cached twice");
  }
}

}  // namespace data
