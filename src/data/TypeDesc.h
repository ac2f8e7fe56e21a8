// Describes a value type that records and tables hold, so that the record
// serialiser can write, read and convert any member without reflection:
// primitives, text, enumerations, lists, dictionaries, nested records and
// types with a registered codec (the key indexes). One descriptor per C++ type.
//
//   const data::TypeDesc& t = data::TypeOf<std::vector<std::int32_t>>();
//   t.Kind() == data::TypeKind::List; t.Element()->Kind() == data::TypeKind::Int32;
//
// Member types: bool, char16_t (a UTF-16 code unit), std::uint8_t, std::int8_t,
// std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
// std::uint64_t, float, double, std::string, enumerations, std::vector<T> (the
// list form), std::unordered_map<K,V> (the dictionary form), records, and any
// class type whose codec is registered with BinarySerialization::Register.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/StringConvert.h"

namespace core {
class BinaryReader;
class BinaryWriter;
}  // namespace core

namespace data {

class ClassDesc;
class Record;

enum class TypeKind : std::uint8_t {
  Bool,
  Char,
  Byte,
  SByte,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Single,
  Double,
  String,
  Enum,
  List,
  Dictionary,
  Record,
  Other,
};

using WriteFunc = void (*)(core::BinaryWriter& writer, const void* value);
using ReadFunc = void (*)(core::BinaryReader& reader, void* value);

// Storage operations on a value of the described type, filled per C++ type.
struct TypeOps {
  void* (*create)() = nullptr;  // a default value on the heap (destroy releases it)
  void (*destroy)(void*) = nullptr;
  void (*assign)(void* dst, const void* src) = nullptr;  // copy assignment
  // Text conversion of a table cell or parameter (null: the type has none).
  void (*fromText)(std::string_view text, void* dst) = nullptr;
  // Numbers, characters, booleans and enumerations as 64-bit integers or doubles.
  std::int64_t (*toInt64)(const void*) = nullptr;
  void (*fromInt64)(void*, std::int64_t) = nullptr;
  double (*toDouble)(const void*) = nullptr;
  void (*fromDouble)(void*, double) = nullptr;
  // Lists.
  std::size_t (*size)(const void*) = nullptr;  // lists and dictionaries
  void (*clear)(void*) = nullptr;              // lists and dictionaries
  void (*reserve)(void*, std::size_t) = nullptr;
  void* (*append)(void*) = nullptr;  // appends a default element, returns it
  const void* (*at)(const void*, std::size_t) = nullptr;
  // Lists of built-in elements: reads `count` elements with the built-in codec,
  // used while the element type's codec is still `elementBuiltinReader`.
  void (*readElements)(core::BinaryReader&, void* list, std::int32_t count) = nullptr;
  ReadFunc elementBuiltinReader = nullptr;
  // Dictionaries.
  void (*writeEntries)(core::BinaryWriter&, const void*, int flag) = nullptr;
  void (*readEntry)(core::BinaryReader&, void*) = nullptr;  // one key and value, added
};

class TypeDesc {
 public:
  TypeDesc(std::string name, TypeKind kind, bool isValueType, const TypeDesc* element, const TypeDesc* value,
           const ClassDesc& (*recordClass)(), TypeOps ops, WriteFunc writer, ReadFunc reader);
  TypeDesc(const TypeDesc&) = delete;
  TypeDesc& operator=(const TypeDesc&) = delete;

  const std::string& Name() const { return name_; }
  TypeKind Kind() const { return kind_; }
  bool IsValueType() const { return isValueType_; }
  bool IsList() const { return kind_ == TypeKind::List; }
  // List element type, or dictionary key type.
  const TypeDesc* Element() const { return element_; }
  // Dictionary value type.
  const TypeDesc* Value() const { return value_; }
  // The class of a record type (null for other kinds).
  const ClassDesc* RecordClass() const { return recordClass_ ? &recordClass_() : nullptr; }
  const TypeOps& Ops() const { return ops_; }

  // The codec registered for exactly this type (primitives have theirs from the start).
  WriteFunc Writer() const { return writer_.load(std::memory_order_acquire); }
  ReadFunc Reader() const { return reader_.load(std::memory_order_acquire); }
  void SetCodec(WriteFunc writer, ReadFunc reader) const {
    writer_.store(writer, std::memory_order_release);
    reader_.store(reader, std::memory_order_release);
  }

  // The fewest bytes one value takes in the record serialisation (bounds the
  // counts a stream may claim).
  std::size_t MinEncodedSize() const;

 private:
  std::string name_;
  TypeKind kind_;
  bool isValueType_;
  const TypeDesc* element_;
  const TypeDesc* value_;
  const ClassDesc& (*recordClass_)();
  TypeOps ops_;
  mutable std::atomic<WriteFunc> writer_;
  mutable std::atomic<ReadFunc> reader_;
  mutable std::atomic<std::int64_t> minSize_{-1};
};

template <class T>
const TypeDesc& TypeOf();

// A cell that an enumeration without names cannot read. The client knows such an enumeration (a
// wire enumeration) by number only, so a member's name written out in a cell would read as 0
// unseen: the reader throws this, and the table's CSV reader logs it with its file, row and column
// and leaves the cell 0.
struct UnreadEnumCell : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

namespace detail_TypeDesc {

std::string DemangledSimpleName(const char* mangled);

// Codec and text conversion of the built-in types, defined in TypeDesc.cpp.
template <class T>
struct Builtin;
#define DATA_DECLARE_BUILTIN(T)                          \
  template <>                                            \
  struct Builtin<T> {                                    \
    static const char* Name();                           \
    static TypeKind Kind();                              \
    static void Write(core::BinaryWriter&, const void*); \
    static void Read(core::BinaryReader&, void*);        \
    static void FromText(std::string_view, void*);       \
  };
DATA_DECLARE_BUILTIN(bool)
DATA_DECLARE_BUILTIN(char16_t)
DATA_DECLARE_BUILTIN(std::uint8_t)
DATA_DECLARE_BUILTIN(std::int8_t)
DATA_DECLARE_BUILTIN(std::int16_t)
DATA_DECLARE_BUILTIN(std::uint16_t)
DATA_DECLARE_BUILTIN(std::int32_t)
DATA_DECLARE_BUILTIN(std::uint32_t)
DATA_DECLARE_BUILTIN(std::int64_t)
DATA_DECLARE_BUILTIN(std::uint64_t)
DATA_DECLARE_BUILTIN(float)
DATA_DECLARE_BUILTIN(double)
DATA_DECLARE_BUILTIN(std::string)
#undef DATA_DECLARE_BUILTIN

template <class T, class = void>
struct IsBuiltin : std::false_type {};
template <class T>
struct IsBuiltin<T, std::void_t<decltype(Builtin<T>::Name())>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsUnorderedMap : std::false_type {};
template <class K, class V, class H, class E, class A>
struct IsUnorderedMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// Text conversion by core::StringConvert (enumerations by name through
// core::EnumTraits or by number, lists and dictionaries split at its separators).
template <class T>
void ConvertedFromText(std::string_view text, void* p) {
  *static_cast<T*>(p) = core::StringConvert::To<T>(text);
}

// The enumeration step of a cell: by name or number, or, for an enumeration without names, by
// number only (an empty cell is 0).
template <class T>
void EnumFromText(std::string_view text, void* p) {
  if constexpr (!core::NamedEnum<T>) {
    std::underlying_type_t<T> number{};
    if (!text.empty() && !core::detail_StringConvert::ParseInteger(text, number)) {
      *static_cast<T*>(p) = T{};
      throw UnreadEnumCell("\"" + std::string(text) + "\" is no number, and this enumeration is read by number only");
    }
  }
  ConvertedFromText<T>(text, p);
}

// The value pointer convention: a record passes as its Record root, anything
// else as a pointer to itself.
template <class T>
void* ValuePtr(T& v) {
  if constexpr (std::is_base_of_v<Record, T>) {
    return static_cast<void*>(static_cast<Record*>(&v));
  } else {
    return static_cast<void*>(&v);
  }
}
template <class T>
const void* ValuePtr(const T& v) {
  if constexpr (std::is_base_of_v<Record, T>) {
    return static_cast<const void*>(static_cast<const Record*>(&v));
  } else {
    return static_cast<const void*>(&v);
  }
}

template <class T>
TypeOps NumericOps() {
  TypeOps ops;
  ops.create = [] { return static_cast<void*>(new T()); };
  ops.destroy = [](void* p) { delete static_cast<T*>(p); };
  ops.assign = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, char16_t>) {
    ops.toInt64 = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const T*>(p)); };
    ops.fromInt64 = [](void* p, std::int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    ops.toDouble = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
    ops.fromDouble = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(v); };
  }
  return ops;
}

void WriteEnumValue(core::BinaryWriter& w, std::int32_t v);
std::int32_t ReadEnumValue(core::BinaryReader& r);
void WriteDictEntry(core::BinaryWriter& w, const void* key, const TypeDesc& keyType, const void* value, const TypeDesc& valueType,
                    int flag);
void ReadDictValue(core::BinaryReader& r, const TypeDesc& type, void* dst);
[[noreturn]] void ThrowDuplicateKey(const TypeDesc& dictType);

template <class T>
const TypeDesc& Describe() {
  if constexpr (IsBuiltin<T>::value) {
    using B = Builtin<T>;
    TypeOps ops = NumericOps<T>();
    ops.fromText = &B::FromText;
    static const TypeDesc d(B::Name(), B::Kind(), !std::is_same_v<T, std::string>, nullptr, nullptr, nullptr, ops, &B::Write,
                            &B::Read);
    return d;
  } else if constexpr (std::is_enum_v<T>) {
    TypeOps ops;
    ops.create = [] { return static_cast<void*>(new T()); };
    ops.destroy = [](void* p) { delete static_cast<T*>(p); };
    ops.assign = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    ops.toInt64 = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const T*>(p)); };
    ops.fromInt64 = [](void* p, std::int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    ops.toDouble = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
    ops.fromDouble = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(static_cast<std::int64_t>(v)); };
    ops.fromText = &EnumFromText<T>;
    static const TypeDesc d(DemangledSimpleName(typeid(T).name()), TypeKind::Enum, true, nullptr, nullptr, nullptr, ops, nullptr,
                            nullptr);
    return d;
  } else if constexpr (IsVector<T>::value) {
    using E = typename T::value_type;
    const TypeDesc& element = TypeOf<E>();
    TypeOps ops;
    ops.create = [] { return static_cast<void*>(new T()); };
    ops.destroy = [](void* p) { delete static_cast<T*>(p); };
    ops.assign = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    ops.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
    ops.clear = [](void* p) { static_cast<T*>(p)->clear(); };
    ops.reserve = [](void* p, std::size_t n) { static_cast<T*>(p)->reserve(n); };
    ops.append = [](void* p) -> void* {
      if constexpr (std::is_same_v<E, bool>) {
        return nullptr;  // std::vector<bool> has no addressable elements: use std::vector<std::uint8_t>
      } else {
        return ValuePtr(static_cast<T*>(p)->emplace_back());
      }
    };
    ops.at = [](const void* p, std::size_t i) -> const void* {
      if constexpr (std::is_same_v<E, bool>) {
        return nullptr;
      } else {
        return ValuePtr((*static_cast<const T*>(p))[i]);
      }
    };
    static_assert(!std::is_same_v<E, bool>, "lists of bool: use std::vector<std::uint8_t>");
    if constexpr (!std::is_base_of_v<Record, E>) ops.fromText = &ConvertedFromText<T>;
    if constexpr (IsBuiltin<E>::value) {
      ops.readElements = [](core::BinaryReader& r, void* p, std::int32_t count) {
        T& list = *static_cast<T*>(p);
        list.resize(static_cast<std::size_t>(count));
        for (E& e : list) Builtin<E>::Read(r, &e);
      };
      ops.elementBuiltinReader = &Builtin<E>::Read;
    }
    static const TypeDesc d("List<" + element.Name() + ">", TypeKind::List, false, &element, nullptr, nullptr, ops, nullptr,
                            nullptr);
    return d;
  } else if constexpr (IsUnorderedMap<T>::value) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    const TypeDesc& key = TypeOf<K>();
    const TypeDesc& value = TypeOf<V>();
    TypeOps ops;
    ops.create = [] { return static_cast<void*>(new T()); };
    ops.destroy = [](void* p) { delete static_cast<T*>(p); };
    ops.assign = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    ops.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
    ops.clear = [](void* p) { static_cast<T*>(p)->clear(); };
    ops.reserve = [](void* p, std::size_t n) { static_cast<T*>(p)->reserve(n); };
    if constexpr (!std::is_base_of_v<Record, V>) ops.fromText = &ConvertedFromText<T>;
    ops.writeEntries = [](core::BinaryWriter& w, const void* p, int flag) {
      for (const auto& [k, v] : *static_cast<const T*>(p)) {
        WriteDictEntry(w, ValuePtr(k), TypeOf<K>(), ValuePtr(v), TypeOf<V>(), flag);
      }
    };
    ops.readEntry = [](core::BinaryReader& r, void* p) {
      K k{};
      V v{};
      ReadDictValue(r, TypeOf<K>(), ValuePtr(k));
      ReadDictValue(r, TypeOf<V>(), ValuePtr(v));
      if (!static_cast<T*>(p)->emplace(std::move(k), std::move(v)).second) ThrowDuplicateKey(TypeOf<T>());
    };
    static const TypeDesc d("Dictionary<" + key.Name() + "," + value.Name() + ">", TypeKind::Dictionary, false, &key, &value,
                            nullptr, ops, nullptr, nullptr);
    return d;
  } else if constexpr (std::is_base_of_v<Record, T>) {
    TypeOps ops;
    ops.create = [] { return static_cast<void*>(static_cast<Record*>(new T())); };
    ops.destroy = [](void* p) { delete static_cast<T*>(static_cast<Record*>(p)); };
    ops.assign = [](void* d, const void* s) {
      *static_cast<T*>(static_cast<Record*>(d)) = *static_cast<const T*>(static_cast<const Record*>(s));
    };
    static const TypeDesc d(DemangledSimpleName(typeid(T).name()), TypeKind::Record, false, nullptr, nullptr, &T::StaticClass,
                            ops, nullptr, nullptr);
    return d;
  } else {
    TypeOps ops;
    if constexpr (std::is_default_constructible_v<T>) {
      ops.create = [] { return static_cast<void*>(new T()); };
      ops.destroy = [](void* p) { delete static_cast<T*>(p); };
    }
    if constexpr (std::is_copy_assignable_v<T>) {
      ops.assign = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    }
    static const TypeDesc d(DemangledSimpleName(typeid(T).name()), TypeKind::Other, std::is_scalar_v<T>, nullptr, nullptr,
                            nullptr, ops, nullptr, nullptr);
    return d;
  }
}

}  // namespace detail_TypeDesc

// The descriptor of T (cv and references ignored). Records pass values as
// Record* (their root), every other type as T*.
template <class T>
const TypeDesc& TypeOf() {
  return detail_TypeDesc::Describe<std::remove_cvref_t<T>>();
}

}  // namespace data
