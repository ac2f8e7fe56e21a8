// Attaches and detaches the registered message handlers of an object (see
// ProtoEvent.h): the handlers of its runtime class, bound to it. The dispatcher
// node does this for every node the agent creates and destroys.
//
//   net::ProtoEventAutoDelegateUtils::Attach(dispatcher, node);   // node's handlers now listen
//   net::ProtoEventAutoDelegateUtils::Detach(dispatcher, node);   // and no longer
#pragma once

#include <typeindex>
#include <typeinfo>

#include "net/ProtoDispatcher.h"

namespace net {

class ProtoEventAutoDelegateUtils {
 public:
  // Nothing for a null object.
  template <class T>
  static void Attach(ProtoDispatcher& dispatcher, T* obj) {
    if (obj == nullptr) return;
    AttachImpl(dispatcher, const_cast<void*>(ProtoTargetOf(obj)), typeid(*obj));
  }
  template <class T>
  static void Detach(ProtoDispatcher& dispatcher, const T* obj) {
    if (obj == nullptr) return;
    dispatcher.RemoveByTarget(obj);
  }
  // The static handlers registered for the class.
  static void AttachStatic(ProtoDispatcher& dispatcher, std::type_index type);

  // Adds the handlers registered for exactly `type`, bound to `obj` (the whole
  // object, of that class); with a null object, the static ones.
  static void AttachImpl(ProtoDispatcher& dispatcher, void* obj, std::type_index type);
};

}  // namespace net
