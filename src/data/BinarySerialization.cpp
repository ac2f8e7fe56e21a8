/*
 * Turns records, tables' own members and single values into bytes and back by walking type
 * descriptors. WriteObject and ReadObject are the centre: they use the type's registered codec if
 * it has one, and otherwise choose by kind and recurse through lists, dictionaries and nested
 * records. Nothing in the stream names a member or its type, so both directions depend on the same
 * SerializeFields order. Counts read from the stream pass through ReadCount before space is
 * reserved for them.
 */
#include "data/BinarySerialization.h"

#include <stdexcept>
#include <string>

#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/Log.h"
#include "data/Table.h"
#include "data/VarintRead.h"

namespace data {

namespace detail_BinarySerialization {
// Elements that take no bytes at all cannot be bounded by the stream; this
// caps how many of them one count may claim.
constexpr std::int64_t MaxEmptyElements = std::int64_t{1} << 20;
const char* BoolText(bool b) { return b ? "True" : "False"; }
}  // namespace detail_BinarySerialization

// The codec is stored in the descriptor itself, so it applies wherever that type occurs. Replacing
// a built-in reader also turns off the shortcuts in ReadMembers and ReadList, which compare the
// reader's address with the built-in one.
void BinarySerialization::Register(const TypeDesc& type, WriteFunc writeFunc, ReadFunc readFunc) {
  type.SetCodec(writeFunc, readFunc);
}

const std::vector<const MemberInfoEx*>& BinarySerialization::GetSerializeFields(const Record& record) {
  return record.GetClass().SerializeFields();
}

const std::vector<const MemberInfoEx*>& BinarySerialization::GetSerializeFields(const Table<>& table) {
  return table.GetTableClass().SerializeFields();
}

// The prefix counts bytes, not characters: "Bad.csv" becomes the byte 7 and then its seven bytes.
void BinarySerialization::WriteString(core::BinaryWriter& writer, std::string_view text) {
  core::BinaryRWUtils::WriteUIntV(writer, static_cast<std::uint32_t>(text.size()));
  writer.WriteBytes(text);
}

std::string BinarySerialization::ReadString(core::BinaryReader& reader) {
  const std::uint32_t length = core::BinaryRWUtils::ReadUIntV(reader);
  const std::span<const std::uint8_t> bytes = reader.ReadBytes(length);
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Refuses a count the stream cannot back before the caller reserves memory for it. With 100 bytes
// left and elements of at least 4 bytes, 25 passes and 26 throws.
std::int32_t BinarySerialization::ReadCount(core::BinaryReader& reader, std::size_t elementMinSize) {
  const std::int32_t count = core::BinaryRWUtils::ReadIntV(reader);
  if (count < 0) throw std::runtime_error("negative count " + std::to_string(count));
  const std::int64_t left = static_cast<std::int64_t>(reader.Remaining());
  // The product is taken in 64 bits, since a large count times the element size could overflow 32.
  // Elements with a minimum size of 0 would fit any stream, so they are held to the fixed limit of
  // 1048576.
  const bool fits = elementMinSize == 0 ? count <= detail_BinarySerialization::MaxEmptyElements
                                        : static_cast<std::int64_t>(count) * static_cast<std::int64_t>(elementMinSize) <= left;
  if (!fits) {
    throw std::runtime_error("count " + std::to_string(count) + " exceeds the " + std::to_string(left) + " bytes left");
  }
  return count;
}

void BinarySerialization::WriteObject(core::BinaryWriter& writer, const void* obj, const TypeDesc& type, int flag) {
  using detail_BinarySerialization::BoolText;
  // A registered codec comes before the kind, so even an enumeration or a record can have its own
  // format; ReadObject keeps the same order.
  if (WriteFunc w = type.Writer()) {
    w(writer, obj);
    return;
  }
  switch (type.Kind()) {
    case TypeKind::Enum:
      core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(type.Ops().toInt64(obj)));
      return;
    case TypeKind::List:
      WriteList(writer, obj, type, flag);
      return;
    case TypeKind::Record:
      // The flag is 1 when the call comes from WriteTable, also through lists. Here a record gets
      // a log line and no bytes, whereas WriteRecord passes 0 for its members and so allows nested
      // records.
      if (flag == 1) {
        core::Log::Error("[OrvoData] 禁止写入行数据。 按行加载的表格，Tabke序例化数据不能含Section " + type.Name());
        return;
      }
      WriteRecord(writer, *static_cast<const Record*>(obj));
      return;
    case TypeKind::Dictionary:
      if (type.Element()->IsValueType() && type.Value()->IsValueType()) {
        WriteDict(writer, obj, type, flag);
        return;
      }
      // The two words tell whether the key type and then the value type is a value type, which
      // shows the side that has no writer.
      throw std::logic_error("Serialization.WriteObject(" + type.Name() + ") " + BoolText(type.Element()->IsValueType()) + " " +
                             BoolText(type.Value()->IsValueType()) + " writeFunc not found");
    default:
      throw std::logic_error("Serialization.WriteObject(" + type.Name() + ") writeFunc not found");
  }
}

// The value must already exist, because it is filled in place; `type` has to describe exactly what
// `obj` points to, as the pointer is cast without a check.
void BinarySerialization::ReadObject(core::BinaryReader& reader, const TypeDesc& type, void* obj) {
  if (ReadFunc r = type.Reader()) {
    r(reader, obj);
    return;
  }
  switch (type.Kind()) {
    case TypeKind::Enum:
      type.Ops().fromInt64(obj, core::BinaryRWUtils::ReadIntV(reader));
      return;
    case TypeKind::List:
      ReadList(reader, obj, type);
      return;
    case TypeKind::Dictionary:
      ReadDict(reader, obj, type);
      return;
    case TypeKind::Record:
      ReadRecord(reader, *static_cast<Record*>(obj));
      return;
    default:
      throw std::logic_error("Serialization.ReadObject(" + type.Name() + ") readFunc not found");
  }
}

void BinarySerialization::WriteRecord(core::BinaryWriter& writer, const Record& record) {
  // Member addresses are worked out from the Record base, so ReadMembers has to start from the
  // same pointer type for both to reach the same members.
  const void* root = static_cast<const void*>(&record);
  for (const MemberInfoEx* m : record.GetClass().SerializeFields()) {
    WriteObject(writer, m->Address(root), m->memberType(), 0);
  }
}

void BinarySerialization::ReadRecord(core::BinaryReader& reader, Record& record) {
  ReadMembers(reader, record, record.GetClass());
}

// The member addresses come from `type`, so it must be the record's own class; another class would
// write to the wrong places.
void BinarySerialization::ReadMembers(core::BinaryReader& reader, Record& record, const ClassDesc& type) {
  void* root = static_cast<void*>(&record);
  for (const MemberInfoEx* m : type.SerializeFields()) {
    // The commonest columns, numbers and texts, read here while their types keep
    // the built-in codec (one registered in its place goes the general way).
    const ReadFunc builtin = m->memberType().Reader();
    // Compares the reader's address, not the type, so an int with a replaced codec fails this test
    // and goes through ReadObject below.
    if (builtin == &detail_TypeDesc::Builtin<std::int32_t>::Read) {
      *static_cast<std::int32_t*>(m->Address(root)) = static_cast<std::int32_t>(detail_VarintRead::ReadVarint32(reader));
      continue;
    }
    if (builtin == &detail_TypeDesc::Builtin<std::string>::Read) {
      // The length is read first as the argument, which leaves the reader at the text. The bytes
      // are then assigned straight into the member, without the temporary string ReadString would
      // create.
      const std::span<const std::uint8_t> bytes = reader.ReadBytes(detail_VarintRead::ReadVarint32(reader));
      static_cast<std::string*>(m->Address(root))->assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      continue;
    }
    if (m->isList()) {
      ReadList(reader, m->Address(root), m->memberType());
    } else {
      ReadObject(reader, m->memberType(), m->Address(root));
    }
  }
}

std::unique_ptr<Record> BinarySerialization::ReadRecord(core::BinaryReader& reader, const ClassDesc& type) {
  std::unique_ptr<Record> record = type.CreateRecord();
  // A class that is not a record class yields no object, and this check stops before it is
  // dereferenced.
  if (!record) throw std::logic_error("Serialization.ReadRecord(" + type.Name() + "): not a record class");
  ReadRecord(reader, *record);
  return record;
}

void BinarySerialization::WriteTable(core::BinaryWriter& writer, const Table<>& table) {
  const void* root = static_cast<const void*>(&table);
  for (const MemberInfoEx* m : table.GetTableClass().SerializeFields()) {
    // The 1 marks a table's own members and is what makes WriteObject refuse rows.
    WriteObject(writer, m->Address(root), m->memberType(), 1);
  }
}

void BinarySerialization::ReadTable(core::BinaryReader& reader, Table<>& table) {
  void* root = static_cast<void*>(&table);
  for (const MemberInfoEx* m : table.GetTableClass().SerializeFields()) {
    if (m->isList()) {
      ReadList(reader, m->Address(root), m->memberType());
    } else {
      ReadObject(reader, m->memberType(), m->Address(root));
    }
  }
}

void BinarySerialization::WriteList(core::BinaryWriter& writer, const void* list, const TypeDesc& listType, int flag) {
  const TypeOps& ops = listType.Ops();
  const std::size_t n = ops.size(list);
  core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(n));
  const TypeDesc& element = *listType.Element();
  for (std::size_t i = 0; i < n; ++i) WriteObject(writer, ops.at(list, i), element, flag);
}

void BinarySerialization::ReadList(core::BinaryReader& reader, void* list, const TypeDesc& listType) {
  const TypeOps& ops = listType.Ops();
  const TypeDesc& element = *listType.Element();
  // Old elements go before the count is read, so a refused count leaves the list empty and not
  // with its former contents.
  ops.clear(list);
  const std::int32_t count = ReadCount(reader, element.MinEncodedSize());
  // The bulk reader knows the built-in format only, so it is used just while the element type
  // still has that reader; otherwise each element goes through ReadObject.
  if (ops.readElements != nullptr && element.Reader() == ops.elementBuiltinReader) {
    ops.readElements(reader, list, count);  // built-in elements with their own codec
    return;
  }
  ops.reserve(list, static_cast<std::size_t>(count));
  // append adds an element and returns its address, so each one is read directly into its place in
  // the list.
  for (std::int32_t i = 0; i < count; ++i) ReadObject(reader, element, ops.append(list));
}

void BinarySerialization::WriteDict(core::BinaryWriter& writer, const void* dict, const TypeDesc& dictType, int flag) {
  const TypeOps& ops = dictType.Ops();
  core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(ops.size(dict)));
  ops.writeEntries(writer, dict, flag);
}

void BinarySerialization::ReadDict(core::BinaryReader& reader, void* dict, const TypeDesc& dictType) {
  const TypeOps& ops = dictType.Ops();
  ops.clear(dict);
  // An entry takes at least its key plus its value: with minimums of 1 and 4 bytes, a count of 10
  // needs 50 bytes left in the stream.
  const std::size_t entryMin = dictType.Element()->MinEncodedSize() + dictType.Value()->MinEncodedSize();
  const std::int32_t count = ReadCount(reader, entryMin);
  ops.reserve(dict, static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) ops.readEntry(reader, dict);
}

}  // namespace data
