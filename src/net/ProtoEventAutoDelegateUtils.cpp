/*
 * Fetches the handlers registered for a class and has those of the wanted kind add themselves to
 * the dispatcher.
 */
#include "net/ProtoEventAutoDelegateUtils.h"

#include "net/ProtoEvent.h"

namespace net {

void ProtoEventAutoDelegateUtils::AttachStatic(ProtoDispatcher& dispatcher, std::type_index type) {
  AttachImpl(dispatcher, nullptr, type);
}

void ProtoEventAutoDelegateUtils::AttachImpl(ProtoDispatcher& dispatcher, void* obj, std::type_index type) {
  // Attaching an object therefore never brings in the static handlers of its class.
  const bool wantStatic = obj == nullptr;
  // HandlersOf returns a copy, so the registry's lock is not held while attach runs.
  for (const auto& handler : ProtoEventRegistry::HandlersOf(type)) {
    if (handler.isStatic == wantStatic) handler.attach(dispatcher, obj);
  }
}

}  // namespace net
