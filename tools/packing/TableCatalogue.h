// What the table schema says about every table class: its kind, key and key packing, block
// form and place (registered, nested in the rows of another table, or made by no code), with a
// factory for each class. The table packer and the checks of the catalogue read it; game code
// uses the table classes themselves.
//
//   for (const config::TableInfo& t : config::TableCatalogue::All()) { if (t.block) ... }
//   const config::TableInfo* info = config::TableCatalogue::FindByRecord("BuildingLevel");
//   std::string error = config::TableCatalogue::CheckKeyPacking(*info, table);   // "" when every key fits
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "data/Record.h"
#include "data/TableFwd.h"

namespace config {

enum class TableKind : std::uint8_t {
  Plain,         // name/value rows, no key
  OneRowPerKey,  // data::TableDict
  RowsPerKey,    // data::TableDictRepeatable
};

enum class TablePlace : std::uint8_t {
  Registered,    // a member of Tables, with Instance()
  Nested,        // created by each row of its owner
  Unregistered,  // made by no code
};

// The type of a table's key (Int32 also for packed two-part keys).
enum class KeyKind : std::uint8_t { None, Int32, Int64, UInt32, String, Enum };

struct TableInfo {
  std::string_view tableClass;  // "BuildingLevelTable"
  std::string_view record;      // "BuildingLevel": the record class, the table file's name
  std::string_view group;       // the schema file that declares it
  TableKind kind;
  KeyKind keyKind;
  std::string_view key;  // the key column, or the two parts "ID,Level"; empty for plain tables
  // A two-part key is part1 * factor1 + part2 * factor2 (0 for other tables).
  std::int32_t factor1;
  std::int32_t factor2;
  bool block;
  TablePlace place;
  std::string_view owner;      // the record whose rows own a nested table
  std::int32_t nestIndex;      // its place in the owner's list, else -1
  std::int32_t registryIndex;  // its place in Tables::AllTables, else -1
  std::int32_t columns;
  std::int32_t l10nColumns;
  std::int32_t storedMembers;                  // the table's own members stored after a block file's key index
  bool ownsNest;                               // the record owns nested tables
  std::shared_ptr<data::Table<>> (*create)();  // a new, empty object of the class
  data::Table<>* (*instance)();                // registered tables: Instance()
  void (*keyParts)(const data::Record& row, std::int64_t& part1, std::int64_t& part2);  // two-part keys

  bool IsTwoPart() const { return keyParts != nullptr; }
};

class TableCatalogue {
 public:
  // Every table class: the schema's groups in file order, each group's tables in order.
  static std::span<const TableInfo> All();

  static const TableInfo* FindByRecord(std::string_view record);

  // For a table with a two-part key: the first row whose second part does not stay below its
  // multiplier (a negative part included) or whose packed key leaves 32 bits, as a message
  // naming the row and the parts; "" when every row packs into a key of its own.
  static std::string CheckKeyPacking(const TableInfo& info, const data::Table<>& table);
};

}  // namespace config
