// The process-wide typed publish-and-subscribe channel for occasional game
// events between features that do not know each other. Delivery is synchronous
// on the main thread; each event type has its own handlers (EventEmitter.h),
// created by the type's first subscription.
//
//   core::EventManager::Subscribe(core::EventHandler<AssetUnloadEvent>::Bind<&HomeNode::OnAssetUnload>(this));
//   core::EventManager::Fire(AssetUnloadEvent{true});      // or core::GameEventExtensions::Fire(event)
//   core::EventManager::UnSubscribe(core::EventHandler<AssetUnloadEvent>::Bind<&HomeNode::OnAssetUnload>(this));
#pragma once

#include <memory>
#include <type_traits>

#include "core/EventEmitter.h"
#include "core/IGameEvent.h"

namespace core {

class EventManager {
 public:
  // Creates the type's emitter when there is none; false when the handler is
  // missing or already subscribed.
  template <class T>
  static bool Subscribe(const EventHandler<T>& handler) {
    static_assert(std::is_base_of_v<IGameEvent, T>, "event types derive from core::IGameEvent");
    auto& emitter = TypeHolder<T>::emitter_;
    if (!emitter) emitter = std::make_unique<EventEmitter<T>>();
    return emitter->AddHandler(handler);
  }
  // False when the handler was not subscribed or the type has no emitter.
  template <class T>
  static bool UnSubscribe(const EventHandler<T>& handler) {
    auto& emitter = TypeHolder<T>::emitter_;
    return emitter ? emitter->RemoveHandler(handler) : false;
  }
  // Delivers the event; nothing happens when the type never had a subscriber.
  template <class T>
  static void Fire(const T& e) {
    static_assert(std::is_base_of_v<IGameEvent, T>, "event types derive from core::IGameEvent");
    if (auto& emitter = TypeHolder<T>::emitter_) emitter->Emit(e);
  }

 private:
  template <class T>
  struct TypeHolder {
    // Lives for the rest of the process once made.
    static inline std::unique_ptr<EventEmitter<T>> emitter_;
  };
};

struct GameEventExtensions {
  // The same as EventManager::Fire(msg).
  template <class T>
  static void Fire(const T& msg) {
    EventManager::Fire(msg);
  }
};

}  // namespace core
