// The contracts of keyed records and block tables. The table core
// (data::TableCore, Table.h) keeps a block table's file open, reads its key
// index at load and each row on its first lookup.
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
#include "data/Table.h"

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

// The key bytes of a block table's key index, on boxed keys: what the table
// core calls. Implemented by IBlockTable<K>.
class BlockKeyCodec {
 public:
  virtual ~BlockKeyCodec() = default;
  virtual void WriteTableKey(core::BinaryWriter& writer, const TableKey& key) const = 0;
  virtual TableKey ReadTableKey(core::BinaryReader& reader) const = 0;
};

// A keyed table whose class also implements this is a block table.
template <class K>
class IBlockTable : public BlockKeyCodec {
 public:
  virtual void WriteKeyBytes(core::BinaryWriter& write, const K& key) const = 0;
  virtual K ReadKeyBytes(core::BinaryReader& reader) const = 0;

  void WriteTableKey(core::BinaryWriter& writer, const TableKey& key) const final {
    WriteKeyBytes(writer, detail_Table::UnboxKey<K>(key));
  }
  TableKey ReadTableKey(core::BinaryReader& reader) const final { return detail_Table::BoxKey(ReadKeyBytes(reader)); }
};

}  // namespace data
