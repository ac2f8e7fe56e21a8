// The binary form of records and of tables' own members: each serialised
// member in member order, without names, tags or lengths. Little-endian;
// counts, string byte lengths and int/uint/enumeration values are 7-bit
// variable-length integers (an int of -1 takes 5 bytes). Reader and writer
// must agree on the member list.
//
//   core::BinaryWriter w;
//   data::BinarySerialization::WriteRecord(w, item);
//   core::BinaryReader r(w.Data());
//   Item copy = data::BinarySerialization::ReadRecord<Item>(r);
//
// A stream that ends early raises the reader's end-of-stream error; a count
// that is negative or larger than the bytes left could hold raises
// std::runtime_error; a type without a codec raises std::logic_error
// ("Serialization.WriteObject(...) writeFunc not found" and the like).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/ClassDesc.h"
#include "data/Record.h"
#include "data/TableFwd.h"
#include "data/TypeDesc.h"

namespace data {

class BinarySerialization {
 public:
  // Sets (or replaces) the codec of exactly `type`.
  static void Register(const TypeDesc& type, WriteFunc writeFunc, ReadFunc readFunc);
  template <class T>
  static void Register(WriteFunc writeFunc, ReadFunc readFunc) {
    Register(TypeOf<T>(), writeFunc, readFunc);
  }

  static const std::vector<const MemberInfoEx*>& GetSerializeFields(const Record& record);
  static const std::vector<const MemberInfoEx*>& GetSerializeFields(const Table<>& table);

  // One value of a declared type (value pointer convention of TypeDesc). `flag`
  // is 0 inside records and 1 for a table's own members.
  static void WriteObject(core::BinaryWriter& writer, const void* obj, const TypeDesc& type, int flag);
  static void ReadObject(core::BinaryReader& reader, const TypeDesc& type, void* obj);

  template <class T>
  static void Write(core::BinaryWriter& writer, const T& value, int flag = 0) {
    WriteObject(writer, detail_TypeDesc::ValuePtr(value), TypeOf<T>(), flag);
  }
  template <class T>
  static T Read(core::BinaryReader& reader) {
    T value{};
    ReadObject(reader, TypeOf<T>(), detail_TypeDesc::ValuePtr(value));
    return value;
  }

  static void WriteRecord(core::BinaryWriter& writer, const Record& record);
  // Fills the members of an existing record.
  static void ReadRecord(core::BinaryReader& reader, Record& record);
  // The same, for a record whose class the caller knows to be `type`.
  static void ReadMembers(core::BinaryReader& reader, Record& record, const ClassDesc& type);
  // A new record of `type` (a record class).
  static std::unique_ptr<Record> ReadRecord(core::BinaryReader& reader, const ClassDesc& type);
  template <class T>
  static T ReadRecord(core::BinaryReader& reader) {
    T record{};
    ReadRecord(reader, static_cast<Record&>(record));
    return record;
  }

  static void WriteTable(core::BinaryWriter& writer, const Table<>& table);
  static void ReadTable(core::BinaryReader& reader, Table<>& table);

  // Lists (listType is the list's own descriptor): a count, then the elements.
  static void WriteList(core::BinaryWriter& writer, const void* list, const TypeDesc& listType, int flag);
  static void ReadList(core::BinaryReader& reader, void* list, const TypeDesc& listType);
  // Dictionaries with value-type keys and values: a count, then key and value per entry.
  static void WriteDict(core::BinaryWriter& writer, const void* dict, const TypeDesc& dictType, int flag);
  static void ReadDict(core::BinaryReader& reader, void* dict, const TypeDesc& dictType);

  // The binary writer's text form: the UTF-8 byte count as a 7-bit
  // variable-length integer, then the bytes.
  static void WriteString(core::BinaryWriter& writer, std::string_view text);
  static std::string ReadString(core::BinaryReader& reader);

  // Reads a count and checks it against the bytes left for `elementMinSize`-byte elements.
  static std::int32_t ReadCount(core::BinaryReader& reader, std::size_t elementMinSize);
};

}  // namespace data
