// Entry points of the table loader: tables by class or by file-name list,
// nested tables of a record, readiness tests, and the name/value parser that
// fills settings fields from parameter rows.
//
//   data::TableHelper::ParseFields(Settings::StaticClass(), nullptr, rows,
//       [](const Row& r) { return r.Name; }, [](const Row& r) { return r.Value; },
//       /*fuzzyMatching=*/true, /*warnNoutFound=*/false);
//
// ParseFields logs "[Tables] <Class>.<name> not found" (Warn, when asked) for a
// row that names no field and "[Tables] <Class>.<name> <error>" (Error) for a
// value that cannot be stored; the other rows still apply.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/ClassDesc.h"
#include "data/ReadStream.h"
#include "data/Table.h"
#include "data/TableManager.h"
#include "platform/tasks/Task.h"

namespace data {

class TableHelper {
 public:
  static constexpr std::string_view TableSuffix = ".csv";

  // The names of a list text split at ";" (empty parts dropped, no trimming).
  static std::vector<std::string> SplitTableNames(std::string_view text);

  // Loads one or more tables by class, all at once (TableManager::Instance()).
  template <class... TableTs>
  static platform::Task<> LoadTable() {
    return TableManager::Instance().LoadTables(std::vector<std::type_index>{std::type_index(typeid(TableTs))...});
  }
  static platform::Task<> LoadTables(const std::vector<Table<>*>& tables) { return TableManager::Instance().LoadTables(tables); }
  static platform::Task<> LoadTables(const std::vector<std::type_index>& tableTypes) {
    return TableManager::Instance().LoadTables(tableTypes);
  }
  static platform::Task<> LoadTables(const std::vector<std::string>& names) { return TableManager::Instance().LoadTables(names); }
  static platform::Task<> LoadTables(std::string_view text) { return TableManager::Instance().LoadTables(text); }
  static platform::Task<> LoadNests(INest* nest, bool necessary) { return TableManager::Instance().LoadNests(nest, necessary); }

  // Whether every class is registered and loaded (tested left to right).
  template <class... TableTs>
  static bool IsLoaded() {
    return (TableManager::Instance().IsLoaded<TableTs>() && ...);
  }

  static void LoadBinImpl(Table<>& table, ReadStream stream) { table.LoadBinary(std::move(stream)); }
  static void LoadCsvImpl(Table<>& table, ReadStream stream) { table.LoadCsv(std::move(stream)); }

  // Fills the public fields of `target` (an object of the class `fields`
  // describes, passed as its root; null: only its static fields) from
  // name/value rows, in row order.
  template <class Rows, class KeyFunc, class ValFunc>
  static void ParseFields(const ClassDesc& fields, void* target, const Rows& data, KeyFunc keyFunc, ValFunc valFunc,
                          bool fuzzyMatching, bool warnNoutFound) {
    for (const auto& row : data) {
      ParseField(fields, target, std::string_view(keyFunc(row)), std::string_view(valFunc(row)), fuzzyMatching, warnNoutFound);
    }
  }

  // One row of ParseFields.
  static void ParseField(const ClassDesc& fields, void* target, std::string_view name, std::string_view text, bool fuzzyMatching,
                         bool warnNoutFound);
};

}  // namespace data
