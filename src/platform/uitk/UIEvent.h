// Events of the headless UI toolkit: a listener list per event kind and the
// context a callback receives. Callbacks added while an event runs wait for
// the next one; a removed callback is skipped at once.
//
//   int id = button->OnClick().Add([](platform::EventContext& ctx) { ... });
//   button->OnClick().Remove(id);
#pragma once

#include <any>
#include <functional>
#include <vector>

namespace platform {

class GObject;

struct EventContext {
  GObject* sender = nullptr;     // the object whose listeners run now
  GObject* initiator = nullptr;  // the object the event started at
  std::any data;                 // what the event carries (drag data, ...)
  void StopPropagation() { propagationStopped = true; }
  bool propagationStopped = false;
};

class EventListener {
 public:
  using Callback = std::function<void(EventContext&)>;
  int Add(Callback callback) {
    callbacks_.push_back({++lastId_, std::move(callback)});
    return lastId_;
  }
  void Remove(int id) {
    for (auto& e : callbacks_) {
      if (e.id == id) e.callback = nullptr;
    }
  }
  void Clear() { callbacks_.clear(); }
  bool IsEmpty() const { return Count() == 0; }
  // The callbacks added and not removed.
  int Count() const {
    int n = 0;
    for (const auto& e : callbacks_) n += e.callback ? 1 : 0;
    return n;
  }
  // Runs every callback in the order added. An exception leaves the callback
  // that threw and goes to the caller.
  void Call(EventContext& context) {
    const std::size_t n = callbacks_.size();
    for (std::size_t i = 0; i < n && i < callbacks_.size(); ++i) {
      auto callback = callbacks_[i].callback;  // a copy: the callback may remove itself
      if (callback) callback(context);
    }
    std::erase_if(callbacks_, [](const Entry& e) { return !e.callback; });
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  std::vector<Entry> callbacks_;
  int lastId_ = 0;
};

}  // namespace platform
