/*
 * Supplies the non-template half of the type descriptors: encoded-size bounds, built-in codecs,
 * text conversion and a few helpers the header's templates call. Describe<T> stores each
 * Builtin<T>::Write and Read as a descriptor's starting codec and FromText in its ops, so they
 * take untyped pointers. List reading also calls Builtin<E>::Read directly for each element, so a
 * change to one Read reaches lists of that type too. Each Read must consume exactly the bytes its
 * Write produces, and the sizes in MinEncodedSize must follow any change of format.
 */
#include "data/TypeDesc.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/StringConvert.h"
#include "data/BinarySerialization.h"
#include "data/ClassDesc.h"
#include "data/VarintRead.h"

namespace data {

// The element and value pointers are not owned; Describe passes function-local statics.
// recordClass is only stored here and is first called through RecordClass(), so building a
// record's descriptor does not call StaticClass.
TypeDesc::TypeDesc(std::string name, TypeKind kind, bool isValueType, const TypeDesc* element, const TypeDesc* value,
                   const ClassDesc& (*recordClass)(), TypeOps ops, WriteFunc writer, ReadFunc reader)
    : name_(std::move(name)),
      kind_(kind),
      isValueType_(isValueType),
      element_(element),
      value_(value),
      recordClass_(recordClass),
      ops_(ops),
      writer_(writer),
      reader_(reader) {}

std::size_t TypeDesc::MinEncodedSize() const {
  // -1 means not computed yet, so a computed 0 also counts as cached. Relaxed order is enough
  // because the number publishes no other data; threads that race here just repeat the work.
  const std::int64_t cached = minSize_.load(std::memory_order_relaxed);
  if (cached >= 0) return static_cast<std::size_t>(cached);
  std::size_t size = 0;
  switch (kind_) {
    case TypeKind::Int16:
    case TypeKind::UInt16:
      size = 2;
      break;
    case TypeKind::Single:
      size = 4;
      break;
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Double:
      size = 8;
      break;
    // Needs a non-null recordClass, which Describe supplies for every Record kind.
    case TypeKind::Record:
      size = RecordClass()->MinEncodedSize();
      break;
    case TypeKind::Other:
      size = 0;
      break;  // a registered codec: unknown
    default:
      size = 1;
      break;  // one byte, one varint, or a count
  }
  minSize_.store(static_cast<std::int64_t>(size), std::memory_order_relaxed);
  return size;
}

namespace detail_TypeDesc {

// Falls back to the mangled name if demangling fails. For "a::B<c::D>" the first "::" sets start
// to 3, and the one inside the brackets is skipped at depth 1, giving "B<c::D>".
std::string DemangledSimpleName(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it must be released with std::free, not delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string full = (status == 0 && demangled) ? demangled.get() : mangled;
  // The last "::" outside template arguments starts the simple name.
  int depth = 0;
  std::size_t start = 0;
  // Written as i + 1 < size() because size() - 1 would wrap around on an empty string.
  for (std::size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<')
      ++depth;
    else if (full[i] == '>')
      --depth;
    else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
      start = i + 2;
  }
  return full.substr(start);
}

void WriteEnumValue(core::BinaryWriter& w, std::int32_t v) { core::BinaryRWUtils::WriteIntV(w, v); }
std::int32_t ReadEnumValue(core::BinaryReader& r) { return core::BinaryRWUtils::ReadIntV(r); }

// Key first, then value, with nothing between them: readEntry in the header reads them back in
// that order.
void WriteDictEntry(core::BinaryWriter& w, const void* key, const TypeDesc& keyType, const void* value, const TypeDesc& valueType,
                    int flag) {
  BinarySerialization::WriteObject(w, key, keyType, flag);
  BinarySerialization::WriteObject(w, value, valueType, flag);
}

// readEntry calls this for the key as well as the value; dst must follow the ValuePtr convention,
// so a record passes as its Record root.
void ReadDictValue(core::BinaryReader& r, const TypeDesc& type, void* dst) { BinarySerialization::ReadObject(r, type, dst); }

void ThrowDuplicateKey(const TypeDesc& dictType) {
  throw std::runtime_error("An item with the same key has already been added (" + dictType.Name() + ")");
}

// The cast is unchecked: p must point to exactly a T.
template <class T>
T& As(void* p) {
  return *static_cast<T*>(p);
}
template <class T>
const T& As(const void* p) {
  return *static_cast<const T*>(p);
}

#define DATA_BUILTIN_COMMON(T, NAME, KIND)        \
  const char* Builtin<T>::Name() { return NAME; } \
  TypeKind Builtin<T>::Kind() { return TypeKind::KIND; }

DATA_BUILTIN_COMMON(bool, "Boolean", Bool)
void Builtin<bool>::Write(core::BinaryWriter& w, const void* v) { w.WriteByte(As<bool>(v) ? 1 : 0); }
// Any non-zero byte reads as true, though Write emits only 0 or 1.
void Builtin<bool>::Read(core::BinaryReader& r, void* v) { As<bool>(v) = r.ReadByte() != 0; }
void Builtin<bool>::FromText(std::string_view t, void* v) { As<bool>(v) = core::StringConvert::To<bool>(t); }

// A char is the UTF-8 form of one UTF-16 code unit; a lone surrogate is
// written as U+FFFD, as the UTF-8 encoder does.
DATA_BUILTIN_COMMON(char16_t, "Char", Char)
void Builtin<char16_t>::Write(core::BinaryWriter& w, const void* v) {
  std::uint32_t c = As<char16_t>(v);
  if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
  if (c < 0x80) {
    w.WriteByte(static_cast<std::uint8_t>(c));
  } else if (c < 0x800) {
    // U+00E9, for example, becomes C3 A9: the top bits (3) go into the lead byte, the low six (29
    // hex) into the second.
    w.WriteByte(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
    w.WriteByte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  } else {
    w.WriteByte(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
    w.WriteByte(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
    w.WriteByte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
  }
}
void Builtin<char16_t>::Read(core::BinaryReader& r, void* v) {
  const std::uint8_t b0 = r.ReadByte();
  // Stays U+FFFD when a continuation byte is malformed. The bytes the lead byte calls for are
  // consumed either way.
  std::uint32_t c = 0xFFFD;
  if (b0 < 0x80) {
    c = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    const std::uint8_t b1 = r.ReadByte();
    if ((b1 & 0xC0) == 0x80) c = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
  } else if ((b0 & 0xF0) == 0xE0) {
    const std::uint8_t b1 = r.ReadByte();
    const std::uint8_t b2 = r.ReadByte();
    if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) c = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
  } else {
    // Stray continuation bytes (80 to BF) land here as well as leads from F0 up.
    throw std::runtime_error("Char: a UTF-8 sequence longer than one UTF-16 code unit");
  }
  As<char16_t>(v) = static_cast<char16_t>(c);
}
// Exactly one character (one UTF-16 code unit) converts; anything else gives 0.
void Builtin<char16_t>::FromText(std::string_view t, void* v) {
  char16_t c = 0;
  // Unsigned, because where plain char is signed a byte such as C3 would be negative and pass the
  // < 0x80 test.
  const auto* s = reinterpret_cast<const unsigned char*>(t.data());
  if (t.size() == 1 && s[0] < 0x80) {
    c = s[0];
  } else if (t.size() == 2 && (s[0] & 0xE0) == 0xC0 && (s[1] & 0xC0) == 0x80) {
    c = static_cast<char16_t>(((s[0] & 0x1F) << 6) | (s[1] & 0x3F));
  } else if (t.size() == 3 && (s[0] & 0xF0) == 0xE0 && (s[1] & 0xC0) == 0x80 && (s[2] & 0xC0) == 0x80) {
    c = static_cast<char16_t>(((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
  }
  As<char16_t>(v) = c;
}

using detail_VarintRead::ReadVarint32;

// WRITE and READ are pasted into bodies where w, r and v are in scope; a comma in them must sit
// inside parentheses or it splits the macro argument.
#define DATA_BUILTIN_SIMPLE(T, NAME, KIND, WRITE, READ)                   \
  DATA_BUILTIN_COMMON(T, NAME, KIND)                                      \
  void Builtin<T>::Write(core::BinaryWriter& w, const void* v) { WRITE; } \
  void Builtin<T>::Read(core::BinaryReader& r, void* v) { READ; }         \
  void Builtin<T>::FromText(std::string_view t, void* v) { As<T>(v) = core::StringConvert::To<T>(t); }

// 32-bit integers are varints while 16-bit, 64-bit and floating types have a fixed width, matching
// the cases in MinEncodedSize. ReadVarint32 takes seven bits a byte, lowest first: AC 02 gives 44
// + (2 << 7) = 300.
DATA_BUILTIN_SIMPLE(std::uint8_t, "Byte", Byte, w.WriteByte(As<std::uint8_t>(v)), As<std::uint8_t>(v) = r.ReadByte())
DATA_BUILTIN_SIMPLE(std::int8_t, "SByte", SByte, w.WriteByte(static_cast<std::uint8_t>(As<std::int8_t>(v))),
                    As<std::int8_t>(v) = static_cast<std::int8_t>(r.ReadByte()))
DATA_BUILTIN_SIMPLE(std::int16_t, "Int16", Int16, w.WriteInt16(As<std::int16_t>(v)), As<std::int16_t>(v) = r.ReadInt16())
DATA_BUILTIN_SIMPLE(std::uint16_t, "UInt16", UInt16, w.WriteUInt16(As<std::uint16_t>(v)), As<std::uint16_t>(v) = r.ReadUInt16())
DATA_BUILTIN_SIMPLE(std::int32_t, "Int32", Int32, core::BinaryRWUtils::WriteIntV(w, As<std::int32_t>(v)),
                    As<std::int32_t>(v) = static_cast<std::int32_t>(ReadVarint32(r)))
DATA_BUILTIN_SIMPLE(std::uint32_t, "UInt32", UInt32, core::BinaryRWUtils::WriteUIntV(w, As<std::uint32_t>(v)),
                    As<std::uint32_t>(v) = ReadVarint32(r))
DATA_BUILTIN_SIMPLE(std::int64_t, "Int64", Int64, w.WriteInt64(As<std::int64_t>(v)), As<std::int64_t>(v) = r.ReadInt64())
DATA_BUILTIN_SIMPLE(std::uint64_t, "UInt64", UInt64, w.WriteUInt64(As<std::uint64_t>(v)), As<std::uint64_t>(v) = r.ReadUInt64())
DATA_BUILTIN_SIMPLE(float, "Single", Single, w.WriteSingle(As<float>(v)), As<float>(v) = r.ReadSingle())
DATA_BUILTIN_SIMPLE(double, "Double", Double, w.WriteDouble(As<double>(v)), As<double>(v) = r.ReadDouble())

DATA_BUILTIN_COMMON(std::string, "String", String)
void Builtin<std::string>::Write(core::BinaryWriter& w, const void* v) {
  BinarySerialization::WriteString(w, As<std::string>(v));
}
// Into the string in place: no second string made and moved in.
void Builtin<std::string>::Read(core::BinaryReader& r, void* v) {
  // The varint prefix counts bytes, not characters. The span does not own its bytes, so assign
  // copies them into the string.
  const std::span<const std::uint8_t> bytes = r.ReadBytes(ReadVarint32(r));
  As<std::string>(v).assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
void Builtin<std::string>::FromText(std::string_view t, void* v) { As<std::string>(v).assign(t); }

#undef DATA_BUILTIN_SIMPLE
#undef DATA_BUILTIN_COMMON

}  // namespace detail_TypeDesc
}  // namespace data
