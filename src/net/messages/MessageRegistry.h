// The id/name/factory table of the wire messages: every class of the schema by
// its name and by its message id (the low 16 bits of the hash of its name),
// with a factory for each. The dispatcher and the local server look classes up
// here; ids of Request and Notify classes are unique, while a few embedded
// records share an id with another class.
//
//   const auto& schema = pbproto::MessageRegistry::Schema();
//   if (const auto* d = schema.FindFrameMessage(id)) { auto msg = d->create(); ... }
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "net/messages/Descriptor.h"

namespace pbproto {

class Message;

class MessageRegistry {
 public:
  // The schema compiled into this library (every .proto file of src/net/messages).
  static const MessageRegistry& Schema();

  explicit MessageRegistry(std::span<const FileDescriptor* const> files);

  std::span<const FileDescriptor* const> Files() const { return files_; }
  // Every message class, ordered by name.
  std::span<const MessageDescriptor* const> Messages() const { return byName_; }
  // Every enumeration, ordered by name.
  std::span<const EnumDescriptor* const> Enums() const { return enums_; }

  const MessageDescriptor* FindByName(std::string_view name) const;
  const EnumDescriptor* FindEnum(std::string_view name) const;
  // Every class whose id is `id`, ordered by name; empty when none.
  std::span<const MessageDescriptor* const> FindById(std::uint16_t id) const;
  // The Request or Notify class that travels in frames under `id`, or null.
  const MessageDescriptor* FindFrameMessage(std::uint16_t id) const;
  // A new message of the named class, or null for an unknown name.
  std::unique_ptr<Message> Create(std::string_view name) const;

 private:
  std::vector<const FileDescriptor*> files_;
  std::vector<const MessageDescriptor*> byName_;
  std::vector<const MessageDescriptor*> byId_;
  std::vector<const EnumDescriptor*> enums_;
};

}  // namespace pbproto
