// Tables of data rows. Table<> is the base the loader works with (name, loads
// from the binary file or CSV text, save, unload, loaded and block flags);
// Table<T> keeps the rows of record class T in file order and reads and writes
// the plain table file and the CSV text form.
//
//   class ParameterTable : public data::Table<Parameter> { ... };
//   table.LoadBinary(stream);   // throws on a damaged file; the table is then unloaded and empty
//   for (const Parameter& row : table.RawData()) { ... }
//
// Plain table file: the row count as a 7-bit variable-length integer, then the
// rows in the record serialisation, nothing else. CSV text: row 1 names the
// members (a '#', '$' or '@' prefix is dropped), rows 2 to 4 are skipped,
// every further row is a record; a row whose "#tmpl" cell begins with '#' is
// skipped. Any failure during a load leaves the table unloaded with no rows.
#pragma once

#include <algorithm>
#include <cstdint>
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
};

template <class T>
class Table : public Table<> {
  static_assert(std::is_base_of_v<Record, T>, "Table<T>: T must derive from data::Record");

 public:
  Table() : Table<>(T::StaticClass()) {}

  std::int32_t Count() const override { return static_cast<std::int32_t>(_data.size()); }
  const T& GetRecordAt(std::int32_t index) const override {
    if (index < 0 || static_cast<std::size_t>(index) >= _data.size()) {
      throw std::out_of_range("Table " + GetName() + ": index " + std::to_string(index) + " out of range");
    }
    return _data[static_cast<std::size_t>(index)];
  }
  // The rows, in file order (a live view).
  virtual const std::vector<T>& RawData() const { return _data; }
  bool IsLoaded() const override { return _loaded; }
  bool IsBlock() const override { return false; }

  void Unload() override {
    _data.clear();
    _loaded = false;
  }

  void LoadBinary(ReadStream stream) override { LoadPlainBinary(stream); }
  void SaveBinary(core::BinaryWriter& writer) const override { SavePlainBinary(writer); }
  void LoadCsv(ReadStream stream) override;

 protected:
  void LoadPlainBinary(const ReadStream& stream);
  void SavePlainBinary(core::BinaryWriter& writer) const;

  static void AfterDeserialize(T& record) {
    if constexpr (std::is_base_of_v<ISerializeCallback, T>) static_cast<ISerializeCallback&>(record).OnAfterDeserialize();
  }

  bool _loaded = false;
  // The rows; their addresses stay fixed from the end of a load until the next one.
  std::vector<T> _data;
};

template <class T>
void Table<T>::LoadPlainBinary(const ReadStream& stream) {
  Unload();
  try {
    core::BinaryReader reader(stream.Bytes());
    const ClassDesc& recordClass = T::StaticClass();
    const std::int32_t n = BinarySerialization::ReadCount(reader, recordClass.MinEncodedSize());
    _data.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      T& record = _data.emplace_back();
      BinarySerialization::ReadMembers(reader, static_cast<Record&>(record), recordClass);
      AfterDeserialize(record);
    }
    OnLoaded();
    _loaded = true;
  } catch (...) {
    Unload();
    throw;
  }
}

template <class T>
void Table<T>::SavePlainBinary(core::BinaryWriter& writer) const {
  core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(_data.size()));
  for (const T& record : _data) BinarySerialization::WriteRecord(writer, record);
}

namespace detail_Table {
// Reads the header rows of a CSV table; false when the text ends first.
struct CsvHeader {
  std::vector<const MemberInfoEx*> members;
  std::ptrdiff_t defineColumn = -1;
};
bool ReadCsvHeader(CsvReader& csv, const ClassDesc& recordType, CsvHeader& header);
bool IsDefinedOut(const std::vector<std::string>& cells, std::ptrdiff_t defineColumn);
}  // namespace detail_Table

template <class T>
void Table<T>::LoadCsv(ReadStream stream) {
  Unload();
  try {
    CsvReader csv(CsvText(stream));
    detail_Table::CsvHeader header;
    if (!detail_Table::ReadCsvHeader(csv, GetRecordType(), header)) return;
    const bool pooling = IsStringPooling();
    std::vector<std::string> cells;
    while (csv.ReadRow(cells)) {
      if (cells.empty() || detail_Table::IsDefinedOut(cells, header.defineColumn)) continue;
      T& record = _data.emplace_back();
      void* root = RootOf(record);
      const std::size_t n = std::min(cells.size(), header.members.size());
      for (std::size_t i = 0; i < n; ++i) {
        if (header.members[i] != nullptr) header.members[i]->SetValue(root, cells[i], pooling);
      }
      AfterDeserialize(record);
    }
    OnLoaded();
    _loaded = true;
  } catch (...) {
    Unload();
    throw;
  }
}

}  // namespace data
