// The block-table file support shared by the keyed tables: the contracts of
// keyed records and block tables, and the reader kept over a block table file
// from which rows are read on first lookup.
//
//   class Item : public data::Record, public data::IKey<std::int32_t> {
//     std::int32_t GetKey() const { return ID; } ...
//   };
//   class ItemTable : public data::TableDict<Item, std::int32_t>, public config::Int32BlockKey { ... };
//
// Block table file (little-endian): int32 L, L bytes of rows (record
// serialisation), int32 M, M key-index entries (the key as WriteKeyBytes
// writes it, then the row's int32 position from the start of the file, or for
// several rows per key a list of int32 positions), then the table's own
// serialised members.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/BinarySerialization.h"
#include "data/ReadStream.h"
#include "data/Record.h"

namespace data {

// Keyed record contracts. A record derives from one of them and defines
// `K GetKey() const`; a two-part record also `K CombineKey(K1, K2) const`,
// equal to GetKey() for its own two parts.
template <class K>
struct IKeyBase {};
template <class K>
struct IKey : IKeyBase<K> {};
template <class K>
struct IKeyRepeatable : IKeyBase<K> {};
template <class K, class K1, class K2>
struct IKeyCombine : IKeyBase<K> {};

// A keyed table whose class also implements this is a block table.
template <class K>
class IBlockTable {
 public:
  virtual ~IBlockTable() = default;
  virtual void WriteKeyBytes(core::BinaryWriter& write, const K& key) const = 0;
  virtual K ReadKeyBytes(core::BinaryReader& reader) const = 0;
};

namespace detail_BlockRows {
// Reads L and moves past the rows area; returns L. Throws on a length that
// does not fit the file.
std::int32_t SkipRowsArea(core::BinaryReader& reader);
// Reads M, checked against the bytes left for entries of at least `entryMin` bytes.
std::int32_t ReadKeyCount(core::BinaryReader& reader, std::size_t entryMin);
// Throws unless `pos` lies in the rows area [4, 4 + L).
void CheckRowPosition(std::int32_t pos, std::int32_t rowsLength, const std::string& table);
void LogRowReadError(const std::string& table, std::int32_t pos, const char* what);
[[noreturn]] void ThrowDuplicateKey(const std::string& table, const std::string& key);

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::int64_t>(key));
  } else if constexpr (std::is_arithmetic_v<K>) {
    return std::to_string(key);
  } else {
    return std::string(key);
  }
}
}  // namespace detail_BlockRows

// The open block file of a table and the rows read from it so far.
template <class T>
class BlockRows {
 public:
  void Open(ReadStream stream) {
    stream_ = std::move(stream);
    reader_.emplace(stream_.Bytes());
  }
  bool IsOpen() const { return reader_.has_value(); }
  core::BinaryReader& Reader() { return *reader_; }

  // Reads the row at `pos` once; null (logged) when the bytes there do not
  // make a record.
  T* ReadAt(std::int32_t pos, const std::string& table) {
    if (!reader_) return nullptr;
    try {
      reader_->SetPosition(static_cast<std::size_t>(pos));
      T record{};
      BinarySerialization::ReadRecord(*reader_, static_cast<Record&>(record));
      if constexpr (std::is_base_of_v<ISerializeCallback, T>) static_cast<ISerializeCallback&>(record).OnAfterDeserialize();
      return &rows_.emplace_back(std::move(record));
    } catch (const std::exception& e) {
      detail_BlockRows::LogRowReadError(table, pos, e.what());
      return nullptr;
    }
  }
  void ClearRows() { rows_.clear(); }
  std::size_t RowsRead() const { return rows_.size(); }

 private:
  ReadStream stream_;
  std::optional<core::BinaryReader> reader_;
  std::deque<T> rows_;
};

}  // namespace data
