// The message handlers of each class, registered explicitly: a class names its
// handler methods (each takes one message, by reference, and returns nothing)
// once, in declaration order, and the dispatcher attaches them for every object
// of exactly that class (a subclass inherits none). This takes the place of
// methods marked ProtoEvent and found by a type scan.
//
//   void HeroData::OnHeroNotify(const pbproto::HeroNotify& msg) { ... }
//   NET_PROTO_EVENTS(HeroData, &HeroData::OnHeroNotify, &HeroData::OnHeroResetReturnNotify)
//
// The macro registers at start-up and stands at namespace scope in the class's
// .cpp file. Register<T>() may also be called directly; registering a class
// again replaces its list.
#pragma once

#include <functional>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "net/ProtoDispatcher.h"

namespace net {

class ProtoEventRegistry {
 public:
  struct Handler {
    std::type_index message;
    bool isStatic = false;
    // Adds the handler to the dispatcher; `target` is the object as its own
    // class (the most-derived object), null for a static handler.
    std::function<void(ProtoDispatcher& dispatcher, void* target)> attach;
  };

  template <class T, class... Methods>
  static void Register(Methods... methods) {
    std::vector<Handler> handlers;
    handlers.reserve(sizeof...(Methods));
    (handlers.push_back(MakeHandler<T>(methods)), ...);
    Set(typeid(T), std::move(handlers));
  }

  // The handlers of exactly this class, in registration order; empty when none.
  static std::vector<Handler> HandlersOf(std::type_index type);
  static void Unregister(std::type_index type);

 private:
  static void Set(std::type_index type, std::vector<Handler> handlers);

  template <class T, class B, class M>
  static Handler MakeHandler(void (B::*method)(M&)) {
    static_assert(std::is_base_of_v<B, T>, "a handler is a method of the class or of a base of it");
    return {typeid(std::remove_const_t<M>), false, [method](ProtoDispatcher& d, void* target) {
              B* object = static_cast<T*>(target);
              d.Add(object, method);
            }};
  }
  template <class T, class M>
  static Handler MakeHandler(void (*function)(M&)) {
    return {typeid(std::remove_const_t<M>), true, [function](ProtoDispatcher& d, void*) { d.Add(function); }};
  }
};

}  // namespace net

#define NET_PROTO_EVENTS_CAT2(a, b) a##b
#define NET_PROTO_EVENTS_CAT(a, b) NET_PROTO_EVENTS_CAT2(a, b)
#define NET_PROTO_EVENTS(Type, ...)                                                                                        \
  namespace {                                                                                                              \
  [[maybe_unused]] const bool NET_PROTO_EVENTS_CAT(netProtoEventsRegistered_,                                              \
                                                   __COUNTER__) = (::net::ProtoEventRegistry::Register<Type>(__VA_ARGS__), \
                                                                   true);                                                  \
  }
