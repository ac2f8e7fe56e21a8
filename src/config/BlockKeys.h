// The key bytes of block tables' key index: a block table class derives from
// one of these beside its keyed base.
//
//   class ItemTable : public data::TableDict<Item, std::int32_t>, public config::Int32BlockKey<> {};
//   class SystemTipTable : public data::TableDict<SystemTip, std::string>, public config::StringBlockKey {};
//
// Int32BlockKey: 4 bytes little-endian two's complement (a packed two-part key
// or an enumeration is stored as its int32 value). StringBlockKey: the binary
// writer's text form, a 7-bit variable-length byte count then the UTF-8 bytes.
#pragma once

#include <cstdint>
#include <string>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/BinarySerialization.h"
#include "data/BlockRows.h"

namespace config {

template <class K = std::int32_t>
class Int32BlockKey : public data::IBlockTable<K> {
 public:
  void WriteKeyBytes(core::BinaryWriter& write, const K& key) const override { write.WriteInt32(static_cast<std::int32_t>(key)); }
  K ReadKeyBytes(core::BinaryReader& reader) const override { return static_cast<K>(reader.ReadInt32()); }
};

class StringBlockKey : public data::IBlockTable<std::string> {
 public:
  void WriteKeyBytes(core::BinaryWriter& write, const std::string& key) const override {
    data::BinarySerialization::WriteString(write, key);
  }
  std::string ReadKeyBytes(core::BinaryReader& reader) const override { return data::BinarySerialization::ReadString(reader); }
};

}  // namespace config
