// Message ids of classes: the low 16 bits of HashHelper::GetHash32 of the
// class's simple name ("SignInRequest" -> 19797), computed once per class and
// kept in one process-wide cache shared by the dispatcher and the send path. A
// class whose name gives 0 has no id: 0 is returned and nothing is cached.
//
//   std::uint16_t id = net::ProtoHelper::GetPacketType<pbproto::GameLoginRequest>();
//   std::uint16_t same = net::ProtoHelper::GetPacketType(&request);   // by runtime class
// Any class with `static constexpr std::string_view TypeName()` has an id
// (the local events NetConnectResult and NetDisconnect as well as messages).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <typeindex>

namespace pbproto {
class Message;
}

namespace net {

class ProtoHelper {
 public:
  template <class T>
  static std::uint16_t GetPacketType() {
    return GetPacketType(std::type_index(typeid(T)), T::TypeName());
  }

  // The id of the runtime class of a message; 0 for null.
  static std::uint16_t GetPacketType(const pbproto::Message* msg);

  // The id of the class `type`, whose simple name is `simpleName`.
  static std::uint16_t GetPacketType(std::type_index type, std::string_view simpleName);

  // Classes whose ids are cached (for tests).
  static std::size_t CacheSize();
};

}  // namespace net
