// The plain table load's reading of one record class, compiled for that class from its member
// list: the members are read one after the other, straight into the record, with no descriptor
// consulted per member or per row. The table generator gives every generated record one;
// a hand-written record names its serialised members in member order:
//
//   static const data::ClassDesc d = data::ClassDesc::Of<Item>("Item",
//       {data::Field<&Item::ID>("ID"), data::Field<&Item::Name>("Name")}, nullptr,
//       &data::CompiledRows<Item, &Item::ID, &Item::Name>::kReader);
//
// Numbers, texts, floats and lists of numbers are read here while their types keep the built-in
// codec; every other member is read by BinarySerialization at its place, as a record's members
// always are. The bytes read, the values and every error are those of
// BinarySerialization::ReadMembers: a value the rows' bytes do not hold whole is read again by the
// reader from the same place, which throws what it throws. Before a load reads with it, `fits`
// checks the list against the class's descriptor (the same members in the same order, the same
// types, at the same places) and the codecs in force; when it does not fit, the load reads the
// general way. Included by the generated record sources and the benchmarks, not by headers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"
#include "data/BinarySerialization.h"
#include "data/ClassDesc.h"
#include "data/MemberInfoEx.h"
#include "data/Record.h"
#include "data/TypeDesc.h"

namespace data {

// Records' bytes read through a cursor of its own while enough of them are left for the value at
// hand (a number's five bytes, a float's four, a text's or a list's stated length); any other
// read goes back to the reader at the same place. Finish hands the place back to the reader.
class RowCursor {
 public:
  explicit RowCursor(core::BinaryReader& reader)
      : reader_(reader), bytes_(reader.Data().data()), size_(reader.Data().size()), pos_(reader.Position()) {}

  void Finish() { reader_.SetPosition(pos_); }

  // The next 7-bit number: from the cursor while five bytes are left and it ends within them,
  // else by the reader from the same place.
  [[gnu::always_inline]] std::uint32_t Number() {
    if (size_ - pos_ >= 5) {
      const std::uint8_t* p = bytes_ + pos_;
      std::uint32_t v = 0;
      for (int i = 0; i < 5; ++i) {
        v |= static_cast<std::uint32_t>(p[i] & 0x7F) << (7 * i);
        if (p[i] < 0x80) {
          pos_ += static_cast<std::size_t>(i) + 1;
          return v;
        }
      }
    }
    return SlowNumber();
  }

  [[gnu::always_inline]] void Int32(std::int32_t& member) { member = static_cast<std::int32_t>(Number()); }

  [[gnu::always_inline]] void Text(std::string& member) {
    const std::uint32_t length = Number();
    if (length > size_ - pos_) {
      reader_.SetPosition(pos_);
      reader_.ReadBytes(length);  // throws: the text runs past the end
    }
    const char* text = reinterpret_cast<const char*>(bytes_ + pos_);
    pos_ += length;
    member.assign(text, length);
  }

  [[gnu::always_inline]] void Single(float& member) {
    if (size_ - pos_ < 4) {
      reader_.SetPosition(pos_);
      member = reader_.ReadSingle();  // throws: fewer than four bytes left
      pos_ = reader_.Position();
      return;
    }
    const std::uint8_t* p = bytes_ + pos_;
    const std::uint32_t raw = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                              static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    pos_ += 4;
    member = std::bit_cast<float>(raw);
  }

  // A list of built-in numbers, each at least `elementMinSize` bytes (what bounds the count).
  [[gnu::always_inline]] void Int32List(std::vector<std::int32_t>& list, std::size_t elementMinSize) {
    list.clear();
    const std::size_t countAt = pos_;
    auto count = static_cast<std::int32_t>(Number());
    if (!(count >= 0 && elementMinSize != 0 && static_cast<std::uint64_t>(count) * elementMinSize <= size_ - pos_)) {
      // BinarySerialization::ReadCount reads it again from the same place and throws what it throws.
      reader_.SetPosition(countAt);
      count = BinarySerialization::ReadCount(reader_, elementMinSize);
      pos_ = reader_.Position();
    }
    // Reserved and appended rather than resized: a new row's list is empty, and zeroing it
    // first (a call of its own) costs about what reading the numbers does.
    list.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) list.push_back(static_cast<std::int32_t>(Number()));
  }

  // Any member the general way, at the cursor's place: a list by ReadList, anything else by
  // ReadObject (the value pointer convention of TypeDesc).
  void General(void* value, const TypeDesc& type) {
    reader_.SetPosition(pos_);
    if (type.IsList()) {
      BinarySerialization::ReadList(reader_, value, type);
    } else {
      BinarySerialization::ReadObject(reader_, type, value);
    }
    pos_ = reader_.Position();
  }

 private:
  [[gnu::noinline]] std::uint32_t SlowNumber() {
    reader_.SetPosition(pos_);
    const std::uint32_t v = core::BinaryRWUtils::ReadUIntV(reader_);
    pos_ = reader_.Position();
    return v;
  }

  core::BinaryReader& reader_;
  const std::uint8_t* const bytes_;
  const std::size_t size_;
  std::size_t pos_;
};

namespace detail_CompiledRows {

// Whether the list type's elements are read by the built-in codec (ReadList's own shortcut).
inline bool ElementsBuiltin(const TypeDesc& listType) {
  const TypeOps& ops = listType.Ops();
  return listType.Reader() == nullptr && ops.readElements != nullptr && listType.Element()->Reader() == ops.elementBuiltinReader;
}

// Whether the cursor reads a member of type M itself (while its codec is the built-in one).
template <class M>
inline constexpr bool kReadInline = std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::string> ||
                                    std::is_same_v<M, float> || std::is_same_v<M, std::vector<std::int32_t>>;

// Whether a member read inline still has the codec the cursor follows.
template <class M>
bool BuiltinCodecKept() {
  const TypeDesc& type = TypeOf<M>();
  if constexpr (std::is_same_v<M, std::vector<std::int32_t>>) {
    return ElementsBuiltin(type);
  } else {
    return type.Reader() == &detail_TypeDesc::Builtin<M>::Read;
  }
}

template <class M>
[[gnu::always_inline]] inline void ReadMember(RowCursor& cursor, M& member) {
  if constexpr (std::is_same_v<M, std::int32_t>) {
    cursor.Int32(member);
  } else if constexpr (std::is_same_v<M, std::string>) {
    cursor.Text(member);
  } else if constexpr (std::is_same_v<M, float>) {
    cursor.Single(member);
  } else if constexpr (std::is_same_v<M, std::vector<std::int32_t>>) {
    cursor.Int32List(member, 1);  // a 7-bit number takes at least one byte
  } else {
    cursor.General(detail_TypeDesc::ValuePtr(member), TypeOf<M>());
  }
}

template <class M>
bool MemberFits(const MemberInfoEx& field, void* root, M& member) {
  if (field.IsStatic() || &field.memberType() != &TypeOf<M>() || field.Address(root) != detail_TypeDesc::ValuePtr(member)) {
    return false;
  }
  if constexpr (kReadInline<M>) {
    return BuiltinCodecKept<M>();
  } else {
    return true;
  }
}

}  // namespace detail_CompiledRows

// The compiled reader of record class R whose serialised members are `Members` (pointers to
// data members of R or of its bases), in member order.
template <class R, auto... Members>
struct CompiledRows {
  static_assert(std::is_base_of_v<Record, R>, "CompiledRows<R>: R must derive from data::Record");

  [[gnu::always_inline]] static void Read([[maybe_unused]] RowCursor& cursor, Record& record) {
    [[maybe_unused]] R& r = static_cast<R&>(record);
    (detail_CompiledRows::ReadMember(cursor, r.*Members), ...);
  }

  // The rows in one loop, each record's members read inline.
  static void ReadRows(RowCursor& cursor, std::int32_t count, TableCore& table, Record& (*append)(TableCore&),
                       void (*afterRead)(Record&)) {
    for (std::int32_t i = 0; i < count; ++i) {
      Record& record = append(table);
      Read(cursor, record);
      if (afterRead != nullptr) afterRead(record);
    }
  }

  static bool Fits(const ClassDesc& type, Record& sample) {
    const std::vector<const MemberInfoEx*>& fields = type.SerializeFields();
    if (fields.size() != sizeof...(Members)) return false;
    [[maybe_unused]] R& r = static_cast<R&>(sample);
    [[maybe_unused]] void* root = static_cast<void*>(&sample);
    [[maybe_unused]] std::size_t i = 0;
    return (detail_CompiledRows::MemberFits(*fields[i++], root, r.*Members) && ...);
  }

  static constexpr CompiledRowReader kReader{&ReadRows, &Fits};
};

}  // namespace data
