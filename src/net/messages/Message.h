// Base of every generated wire message, and Ref<T>, the nullable, deep-copying
// holder of an embedded message. A generated class keeps its fields as plain
// members (required and repeated), as accessors with a presence bit (optional)
// or as a Ref (embedded message, absent until set); the base keeps the bytes
// of fields the class does not know so that they are written back.
//
//   pbproto::PlayerInfoNotify push;
//   push.playerInfo.emplace().playerName = "Ann";   // embedded message now present
//   if (push.playerInfo) Use(*push.playerInfo);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "net/messages/Descriptor.h"

namespace pbproto {

class Message {
 public:
  virtual ~Message() = default;

  // The static description of the object's own class.
  virtual const MessageDescriptor& GetDescriptor() const = 0;

  // Fields that were read but that the class does not know, byte for byte as
  // they arrived (tag and value); written back after the known fields.
  const std::string& UnknownFields() const { return unknownFields_; }
  std::string& MutableUnknownFields() { return unknownFields_; }

 protected:
  Message() = default;
  // Copies test for the common case of no unknown fields inline: the merges of the data nodes
  // copy records by the thousand, and the string's own copy is a call each time.
  Message(const Message& other) {
    if (!other.unknownFields_.empty()) unknownFields_ = other.unknownFields_;
  }
  Message(Message&&) noexcept = default;
  Message& operator=(const Message& other) {
    if (!unknownFields_.empty() || !other.unknownFields_.empty()) unknownFields_ = other.unknownFields_;
    return *this;
  }
  Message& operator=(Message&&) noexcept = default;

 private:
  std::string unknownFields_;
};

// Type-erased part of Ref<T>, the form the codec works on.
class RefBase {
 public:
  explicit operator bool() const { return ptr_ != nullptr; }
  bool has_value() const { return ptr_ != nullptr; }
  void reset() { ptr_.reset(); }

  Message* GetMessage() { return ptr_.get(); }
  const Message* GetMessage() const { return ptr_.get(); }
  void SetMessage(std::unique_ptr<Message> m) { ptr_ = std::move(m); }

 protected:
  RefBase() = default;
  ~RefBase() = default;
  RefBase(RefBase&&) noexcept = default;
  RefBase& operator=(RefBase&&) noexcept = default;

  std::unique_ptr<Message> ptr_;
};

// An embedded message that may be absent. Copying a Ref copies the message.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(const T& value) { ptr_ = std::make_unique<T>(value); }
  Ref(T&& value) { ptr_ = std::make_unique<T>(std::move(value)); }
  Ref(const Ref& other) {
    if (other) ptr_ = std::make_unique<T>(*other);
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref& other) {
    if (this != &other) ptr_ = other ? std::make_unique<T>(*other) : nullptr;
    return *this;
  }
  Ref& operator=(Ref&&) noexcept = default;
  Ref& operator=(const T& value) {
    ptr_ = std::make_unique<T>(value);
    return *this;
  }
  Ref& operator=(T&& value) {
    ptr_ = std::make_unique<T>(std::move(value));
    return *this;
  }

  // Makes the message present (a new one) and returns it.
  T& emplace() {
    ptr_ = std::make_unique<T>();
    return *get();
  }
  // The message, made present first when absent.
  T& mutable_value() { return ptr_ ? *get() : emplace(); }

  T* get() { return static_cast<T*>(ptr_.get()); }
  const T* get() const { return static_cast<const T*>(ptr_.get()); }
  T& operator*() { return *get(); }
  const T& operator*() const { return *get(); }
  T* operator->() { return get(); }
  const T* operator->() const { return get(); }
};

// Name of an enumeration value as declared; empty for a value outside the list.
template <class E>
std::string_view EnumName(E value) {
  return GetEnumDescriptor(E{}).NameOf(static_cast<std::int32_t>(value));
}

}  // namespace pbproto
