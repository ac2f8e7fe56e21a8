/*
 * Derives a message id by hashing the simple name of a class and remembers it by type, under one
 * mutex. The overload for message objects only supplies the runtime type and the descriptor's
 * name.
 */
#include "net/ProtoHelper.h"

#include <mutex>
#include <unordered_map>

#include "core/HashHelper.h"
#include "net/messages/Message.h"

namespace net {

namespace detail_ProtoHelper {

struct IdCache {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::uint16_t> ids;
};

// Built on first call, so it is ready even during static initialisation.
IdCache& Cache() {
  static IdCache cache;
  return cache;
}

}  // namespace detail_ProtoHelper

std::uint16_t ProtoHelper::GetPacketType(const pbproto::Message* msg) {
  if (msg == nullptr) return 0;
  return GetPacketType(std::type_index(typeid(*msg)), msg->GetDescriptor().name);
}

std::uint16_t ProtoHelper::GetPacketType(std::type_index type, std::string_view simpleName) {
  auto& cache = detail_ProtoHelper::Cache();
  std::lock_guard lock(cache.mutex);
  // A hit ignores simpleName: the first name that gave a type a nonzero id settles it.
  if (auto it = cache.ids.find(type); it != cache.ids.end()) return it->second;
  const std::uint16_t id = core::HashHelper::GetHash16(simpleName);
  if (id != 0) cache.ids.emplace(type, id);
  return id;
}

std::size_t ProtoHelper::CacheSize() {
  auto& cache = detail_ProtoHelper::Cache();
  std::lock_guard lock(cache.mutex);
  return cache.ids.size();
}

}  // namespace net
