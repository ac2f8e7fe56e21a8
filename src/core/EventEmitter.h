// The handlers of one game event type and their delivery: synchronous, in
// subscription order, each handler isolated from the others' exceptions. A
// delivery of a type that is already being delivered is refused and dropped
// with a logged error; other types nest normally. EventManager keeps one per type.
//
//   core::EventEmitter<LoginSuccessEvent> emitter;
//   emitter.AddHandler(core::EventHandler<LoginSuccessEvent>::Bind<&HomeNode::OnLogin>(this));
//   emitter.Emit(LoginSuccessEvent{});
#pragma once

#include <algorithm>
#include <exception>
#include <vector>

#include "core/Delegate.h"
#include "core/Log.h"

namespace core {

template <class T>
using EventHandler = Delegate<void(const T&)>;

template <class T>
class EventEmitter {
 public:
  // False when the handler is missing or already subscribed.
  bool AddHandler(const EventHandler<T>& handler) {
    if (!handler) return false;
    auto it = std::find(eventHandlers_.begin(), eventHandlers_.end(), handler);
    if (it != eventHandlers_.end()) {
      // An equal entry whose target is gone was never unsubscribed: the new handler takes its place.
      if (it->IsAlive()) return false;
      *it = handler;
      return true;
    }
    eventHandlers_.push_back(handler);
    return true;
  }
  // False when the handler was not subscribed.
  bool RemoveHandler(const EventHandler<T>& handler) {
    auto it = std::find(eventHandlers_.begin(), eventHandlers_.end(), handler);
    if (it == eventHandlers_.end()) return false;
    eventHandlers_.erase(it);
    return true;
  }
  std::size_t HandlerCount() const { return eventHandlers_.size(); }
  bool IsExecuting() const { return executing_; }

  // Delivers `arg` to a snapshot of the handlers: one subscribed during the
  // delivery waits for the next one, one unsubscribed during it is still called.
  void Emit(const T& arg) {
    if (eventHandlers_.empty()) return;
    if (executing_) {
      Log::Error("EventEmitter.Emit is executing and this eventMsg will be ignored.");
      return;
    }
    executing_ = true;
    executingList_.assign(eventHandlers_.begin(), eventHandlers_.end());
    const std::size_t count = executingList_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const EventHandler<T>& handler = executingList_[i];
      if (!handler) continue;
      try {
        handler.Invoke(arg);
      } catch (const std::exception& e) {
        Log::Error(e.what());
      } catch (...) {
        Log::Error("unknown exception");
      }
    }
    executingList_.clear();
    executing_ = false;
  }

 private:
  std::vector<EventHandler<T>> eventHandlers_;
  std::vector<EventHandler<T>> executingList_;
  bool executing_ = false;
};

}  // namespace core
