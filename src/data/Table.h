// Tables of data rows. Table<> is the base the loader works with (name, loads
// from the binary file or CSV text, save, unload, loaded and block flags);
// TableCore implements it once for every table, and Table<T> is the typed
// view that keeps the rows of record class T in file order.
//
//   class ParameterTable : public data::Table<Parameter> { ... };
//   table.LoadBinary(stream);   // throws on a damaged file; the table is then unloaded and empty
//   for (const Parameter& row : table.RawData()) { ... }
//
// Plain table file: the row count as a 7-bit variable-length integer, then the
// rows in the record serialisation, nothing else. CSV text: row 1 names the
// members (a '#', '$' or '@' prefix is dropped), rows 2 to 4 are skipped,
// every further row is a record; a row whose "#tmpl" cell begins with '#' is
// skipped, and a row with more or fewer cells than row 1 names is refused with
// an error line naming the file (the stream's name), the row and the first
// column that does not fit. Any failure during a load leaves the table
// unloaded with no rows.
//
// TableCore holds no code of any record class: it reaches the typed rows
// through a RowOps table (append, count, at, clear on the std::vector<T> of
// Table<T>), and the keyed tables (TableDict.h, TableDictRepeatable.h) add
// their key operations (KeyOps) to it. Keys, lookups, block indexes, lazily
// read rows and every load and save are compiled once, in the data library.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/BinarySerialization.h"
#include "data/ClassDesc.h"
#include "data/CsvReader.h"
#include "data/INest.h"
#include "data/ReadStream.h"
#include "data/Record.h"
#include "data/StringPool.h"
#include "data/TableConfig.h"
#include "data/TableFwd.h"

namespace data {

template <>
class Table<void> {
 public:
  using Config = TableConfig;

  // The pool of table texts (a pool of its own, not StringPool::Default()).
  struct StringPool {
    static data::StringPool& pool();
    // The pooled instance of `s` while pooling is on, else `s` itself.
    static const std::string& Intern(const std::string& s);
  };

  explicit Table(const ClassDesc& recordType) : _recordType(&recordType) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  virtual ~Table() = default;

  // The record class's simple name; the table's file is named after it.
  virtual std::string GetName() const { return _recordType->Name(); }
  virtual std::int32_t Count() const = 0;
  // Throws std::out_of_range outside 0 to Count() - 1.
  virtual const Record& GetRecordAt(std::int32_t index) const = 0;
  virtual void Unload() = 0;
  virtual void LoadCsv(ReadStream stream) = 0;
  virtual void LoadBinary(ReadStream stream) = 0;
  // Appends the table file to `writer`.
  virtual void SaveBinary(core::BinaryWriter& writer) const = 0;
  virtual bool IsLoaded() const = 0;
  virtual bool IsBlock() const = 0;
  // Grows at every unload (each load begins with one): a row kept with the generation it was
  // looked up at is of the table's current load while the two are equal (data::KeptRow).
  std::uint64_t Generation() const { return generation_; }

  // The descriptor of the table's own serialised members (none by default).
  virtual const ClassDesc& GetTableClass() const;

  const ClassDesc& GetRecordType() const { return *_recordType; }
  bool HasNestRecord() const { return _recordType->IsNest(); }
  // The simple name of the table's concrete class ("ItemTable").
  const std::string& GetTableClassName() const;

 protected:
  // Runs after every complete plain or CSV load, before IsLoaded turns true.
  virtual void OnLoaded() {}
  virtual bool IsStringPooling() const { return Config::StringPooling; }

  // Shared pieces of the typed loads.
  static std::string_view CsvText(const ReadStream& stream);

 private:
  const ClassDesc* _recordType;
  mutable std::string className_;  // filled on first use

 protected:
  std::uint64_t generation_ = 0;  // see Generation()
};

class TableCore;

// The operations on a table's typed rows, one constant set per record class
// (made by Table<T>). `make` gives a default record for a row read lazily from
// a block file; `afterRead` is null unless the record class is an
// ISerializeCallback.
struct RowOps {
  std::size_t (*count)(const TableCore& table);
  const Record& (*at)(const TableCore& table, std::size_t index);
  Record& (*append)(TableCore& table);
  void (*reserve)(TableCore& table, std::size_t n);
  void (*clear)(TableCore& table);
  // Moves the rows out (their addresses unchanged) into storage of their own, leaving the
  // table with none; null when there were none.
  std::shared_ptr<void> (*retire)(TableCore& table);
  std::unique_ptr<Record> (*make)();
  void (*afterRead)(Record& record);
};

// A table key, boxed: every integer and enumeration key as an int64, a text key as its text.
struct TableKey {
  std::int64_t number = 0;
  std::string text;
};

// The bytes a std::vector<const T*> takes, for any record class T: the
// several-rows-per-key tables keep their lists (what Get returns) in storage
// of the core's, made and filled through KeyOps.
inline constexpr std::size_t kRecordListBytes = sizeof(std::vector<const Record*>);
inline constexpr std::size_t kRecordListAlign = alignof(std::vector<const Record*>);

// The key operations of a keyed table, one constant set per record class and key type.
struct KeyOps {
  bool repeatable;  // several rows per key
  bool textKey;     // the key is a std::string; else a number
  TableKey (*keyOf)(const Record& record);
  // Repeatable tables: make, append to and destroy a std::vector<const T*> in place.
  void (*listMake)(void* list);
  void (*listPush)(void* list, const Record& record);
  void (*listFree)(void* list);
};

// The one implementation of Table<>: the rows through RowOps, and for keyed
// tables the key lookup, the block file's key index and the rows read from it.
class TableCore : public Table<> {
 public:
  TableCore(const TableCore&) = delete;
  TableCore& operator=(const TableCore&) = delete;

  std::int32_t Count() const override;
  const Record& GetRecordAt(std::int32_t index) const override;
  bool IsLoaded() const override { return _loaded; }
  // A keyed table whose class also implements IBlockTable (BlockRows.h); remembered per object.
  bool IsBlock() const override;
  // Keyed tables drop their lookups and the rows read from a block file; a
  // table of one row per key drops its key index too (several rows per key
  // keep it until the next block load).
  void Unload() override;
  void LoadCsv(ReadStream stream) override;
  void LoadBinary(ReadStream stream) override;
  void SaveBinary(core::BinaryWriter& writer) const override;

  // Block tables: the number of keys in the key index.
  std::size_t BlockKeyCount() const;
  // Block tables: how many rows have been read from the file.
  std::size_t BlockRowsRead() const;

 protected:
  TableCore(const ClassDesc& recordType, const RowOps& rows);
  ~TableCore() override;

  // Makes the table keyed (the keyed tables' constructors).
  void BindKeys(const KeyOps& keys);

  // Keyed tables build their key lookup here (a repeated key of a one-row-per-key
  // table throws); hand-written tables that change their rows call it again.
  void OnLoaded() override;
  // Runs after a block load, before IsLoaded turns true; clears the lookup.
  virtual void OnBlockLoaded();

  void LoadPlainBinary(const ReadStream& stream);
  void SavePlainBinary(core::BinaryWriter& writer) const;
  // Throws std::logic_error for a block table, whose rows are not all in memory.
  void CheckRawData() const;

  // One row per key: the record of the key, read from the block file on first
  // lookup; null when no row has it.
  const Record* FindRecord(std::int64_t key) const;
  const Record* FindRecord(std::string_view key) const;
  // Several rows per key: the std::vector<const T*> of the key, the table's one
  // empty list when none.
  const void* FindRecords(std::int64_t key) const;
  const void* FindRecords(std::string_view key) const;

  bool _loaded = false;

 private:
  struct Keys;
  void LoadBlock(ReadStream stream);
  void SaveBlock(core::BinaryWriter& writer) const;
  // Hands the several-rows-per-key lists to RetiredRows (a holder may keep one) and empties them.
  void RetireLists();
  template <class Key>
  const Record* FindRecordOf(const Key& key) const;
  template <class Key>
  const void* FindRecordsOf(const Key& key) const;

  const RowOps* rows_;
  std::unique_ptr<Keys> keys_;
  mutable std::int8_t isBlock_ = -1;
};

namespace detail_Table {
// The key argument of the core's lookups: a text key as a view, every other as an int64.
template <class K>
auto KeyArg(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return std::string_view(key);
  } else {
    static_assert(std::is_enum_v<K> || (std::is_integral_v<K> && (std::is_signed_v<K> || sizeof(K) < 8)),
                  "a table key is a std::string, an enumeration or an integer that fits an int64");
    return static_cast<std::int64_t>(key);
  }
}
template <class K>
TableKey BoxKey(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return TableKey{0, key};
  } else {
    return TableKey{static_cast<std::int64_t>(KeyArg(key)), {}};
  }
}
template <class K>
K UnboxKey(const TableKey& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key.text;
  } else {
    return static_cast<K>(key.number);
  }
}
}  // namespace detail_Table

template <class T>
class Table : public TableCore {
  static_assert(std::is_base_of_v<Record, T>, "Table<T>: T must derive from data::Record");

 public:
  Table() : TableCore(T::StaticClass(), kRowOps) {}

  const T& GetRecordAt(std::int32_t index) const override { return static_cast<const T&>(TableCore::GetRecordAt(index)); }
  // The rows, in file order (a live view). A block table throws std::logic_error.
  virtual const std::vector<T>& RawData() const {
    CheckRawData();
    return _data;
  }

 protected:
  // The rows; their addresses stay fixed from the end of a load until the next one, and the
  // rows stay readable through the frame after it and while RetiredRows's bound keeps them.
  std::vector<T> _data;

 private:
  static std::vector<T>& RowsOf(TableCore& t) { return static_cast<Table&>(t)._data; }
  static const std::vector<T>& RowsOf(const TableCore& t) { return static_cast<const Table&>(t)._data; }
  static std::size_t RowCount(const TableCore& t) { return RowsOf(t).size(); }
  static const Record& RowAt(const TableCore& t, std::size_t i) { return RowsOf(t)[i]; }
  static Record& AppendRow(TableCore& t) { return RowsOf(t).emplace_back(); }
  static void ReserveRows(TableCore& t, std::size_t n) { RowsOf(t).reserve(n); }
  static void ClearRows(TableCore& t) { RowsOf(t).clear(); }
  static std::shared_ptr<void> RetireRows(TableCore& t) {
    std::vector<T>& rows = RowsOf(t);
    if (rows.empty()) return nullptr;
    auto kept = std::make_shared<std::vector<T>>(std::move(rows));
    rows = std::vector<T>();
    return kept;
  }
  static std::unique_ptr<Record> MakeRow() { return std::make_unique<T>(); }
  static void TellRow(Record& r) {
    if constexpr (std::is_base_of_v<ISerializeCallback, T>) {
      static_cast<ISerializeCallback&>(static_cast<T&>(r)).OnAfterDeserialize();
    }
  }

  static constexpr RowOps kRowOps = {
      &RowCount,  &RowAt,      &AppendRow, &ReserveRows,
      &ClearRows, &RetireRows, &MakeRow,   std::is_base_of_v<ISerializeCallback, T> ? &TellRow : nullptr};
};

}  // namespace data
