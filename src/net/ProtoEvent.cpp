#include "net/ProtoEvent.h"

#include <unordered_map>

namespace net {

namespace detail_ProtoEvent {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::vector<ProtoEventRegistry::Handler>> handlers;
};

// Built on first use, so that registrations from static initialisers of any
// file find it ready.
Registry& Instance() {
  static Registry registry;
  return registry;
}

}  // namespace detail_ProtoEvent

std::vector<ProtoEventRegistry::Handler> ProtoEventRegistry::HandlersOf(std::type_index type) {
  auto& r = detail_ProtoEvent::Instance();
  std::lock_guard lock(r.mutex);
  const auto it = r.handlers.find(type);
  return it == r.handlers.end() ? std::vector<Handler>{} : it->second;
}

void ProtoEventRegistry::Unregister(std::type_index type) {
  auto& r = detail_ProtoEvent::Instance();
  std::lock_guard lock(r.mutex);
  r.handlers.erase(type);
}

void ProtoEventRegistry::Set(std::type_index type, std::vector<Handler> handlers) {
  auto& r = detail_ProtoEvent::Instance();
  std::lock_guard lock(r.mutex);
  r.handlers[type] = std::move(handlers);
}

}  // namespace net
