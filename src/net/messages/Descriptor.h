// Static descriptions of the wire messages: one FieldInfo per field (tag, kind,
// type, where the member sits, its default), one MessageDescriptor per class,
// one EnumDescriptor per enumeration. The generator writes them as constants
// next to each class; the codec walks them, so every class shares one encoder
// and one decoder.
//
//   const pbproto::MessageDescriptor& d = pbproto::GameLoginRequest::kDescriptor;
//   for (const pbproto::FieldInfo& f : d.Fields()) std::printf("%u %s\n", f.number, f.name);
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace pbproto {

class Message;
struct MessageDescriptor;

// Value types of the schema. Enumerations travel as int32 varints.
enum class FieldType : std::uint8_t {
  kInt32,
  kInt64,
  kUInt32,
  kUInt64,
  kBool,
  kEnum,
  kFloat,
  kDouble,
  kString,
  kBytes,
  kMessage
};

// Field kinds: required (always written), optional (written when set),
// repeated (one entry per element, never packed).
enum class FieldLabel : std::uint8_t { kRequired, kOptional, kRepeated };

// What a class is for, by its name: Request goes to the server, Notify comes
// from it; records are embedded in other messages; server-internal classes
// (Cast, Rsp, Call, Resp, Fetch) are carried but never sent or received.
enum class MessageRole : std::uint8_t { kRequest, kNotify, kRecord, kServerInternal };

// Element access for repeated fields whose element type the codec cannot name
// (messages and enumerations); instantiated per element type by the generator.
struct RepeatedOps {
  std::size_t (*size)(const void* vec);
  const Message& (*messageAt)(const void* vec, std::size_t i);
  Message& (*addMessage)(void* vec);
  std::int32_t (*enumAt)(const void* vec, std::size_t i);
  void (*addEnum)(void* vec, std::int32_t value);
  void (*clear)(void* vec);
  bool (*equal)(const void* a, const void* b);
  void (*truncate)(void* vec, std::size_t n);  // drops the entries from n on (messages)
};

struct EnumValueInfo {
  const char* name;
  std::int32_t number;
};

struct EnumDescriptor {
  const char* name;
  const EnumValueInfo* values;  // in declaration order
  std::uint32_t valueCount;

  std::span<const EnumValueInfo> Values() const { return {values, valueCount}; }
  // The name of a listed value; empty for a number outside the list.
  std::string_view NameOf(std::int32_t number) const;
  // The number of a named value, or false when the name is not listed.
  bool NumberOf(std::string_view valueName, std::int32_t& number) const;
};

inline constexpr std::uint16_t kNoHasBit = 0xFFFF;

struct FieldInfo {
  std::uint32_t number;
  FieldType type;
  FieldLabel label;
  std::uint16_t hasBit;  // presence bit of an optional scalar or string, else kNoHasBit
  std::uint32_t offset;  // of the member, from the start of the object
  // Default (and constructor value) of a scalar: the value's bits, as
  // std::bit_cast of the field's own C++ type widened to 64 bits.
  std::uint64_t defaultBits;
  const char* defaultString;  // default of a string or bytes field
  std::uint32_t defaultStringSize;
  const MessageDescriptor* messageType;  // element or value class of a message field
  const EnumDescriptor* enumType;        // of an enumeration field
  const RepeatedOps* ops;                // repeated messages and enumerations
  const char* name;
};

struct FileDescriptor;

struct MessageDescriptor {
  const char* name;      // simple name, as the protocol spells it ("SignInRequest")
  const char* fullName;  // with the package ("pbproto.SignInRequest")
  std::uint16_t id;      // low 16 bits of the 32-bit hash of the simple name
  MessageRole role;
  const FieldInfo* fields;  // in ascending tag order
  std::uint32_t fieldCount;
  std::uint32_t hasBitsOffset;  // of the presence words; unused when no field has a bit
  std::unique_ptr<Message> (*create)();

  std::span<const FieldInfo> Fields() const { return {fields, fieldCount}; }
  const FieldInfo* FindField(std::uint32_t number) const;
};

// One .proto file: its messages and enumerations in declaration order.
struct FileDescriptor {
  const char* name;
  const MessageDescriptor* const* messages;
  std::uint32_t messageCount;
  const EnumDescriptor* const* enums;
  std::uint32_t enumCount;

  std::span<const MessageDescriptor* const> Messages() const { return {messages, messageCount}; }
  std::span<const EnumDescriptor* const> Enums() const { return {enums, enumCount}; }
};

namespace detail {

template <class T>
struct MessageVectorOps {
  static std::size_t Size(const void* v) { return static_cast<const std::vector<T>*>(v)->size(); }
  static const Message& At(const void* v, std::size_t i) { return (*static_cast<const std::vector<T>*>(v))[i]; }
  static Message& Add(void* v) { return static_cast<std::vector<T>*>(v)->emplace_back(); }
  static void Clear(void* v) { static_cast<std::vector<T>*>(v)->clear(); }
  static void Truncate(void* v, std::size_t n) {
    auto* vec = static_cast<std::vector<T>*>(v);
    vec->erase(vec->begin() + static_cast<std::ptrdiff_t>(n), vec->end());
  }
  static constexpr RepeatedOps kOps{&Size, &At, &Add, nullptr, nullptr, &Clear, nullptr, &Truncate};
};

template <class E>
struct EnumVectorOps {
  static std::size_t Size(const void* v) { return static_cast<const std::vector<E>*>(v)->size(); }
  static std::int32_t At(const void* v, std::size_t i) {
    return static_cast<std::int32_t>((*static_cast<const std::vector<E>*>(v))[i]);
  }
  static void Add(void* v, std::int32_t value) { static_cast<std::vector<E>*>(v)->push_back(static_cast<E>(value)); }
  static void Clear(void* v) { static_cast<std::vector<E>*>(v)->clear(); }
  static bool Equal(const void* a, const void* b) {
    return *static_cast<const std::vector<E>*>(a) == *static_cast<const std::vector<E>*>(b);
  }
  static constexpr RepeatedOps kOps{&Size, nullptr, nullptr, &At, &Add, &Clear, &Equal, nullptr};
};

template <class T>
std::unique_ptr<Message> Create() {
  return std::make_unique<T>();
}

}  // namespace detail
}  // namespace pbproto
