// A list of handlers called in the order they were added, each isolated from
// the others' exceptions (a throwing handler is logged and the rest still run).
// Handlers may add or remove handlers while the event is raised; the change
// applies from the next raise.
//
//   platform::Event<Scene, LoadSceneMode> sceneLoaded;
//   int id = sceneLoaded.Add([](Scene s, LoadSceneMode) { ... });
//   sceneLoaded.Invoke(scene, LoadSceneMode::Single);
//   sceneLoaded.Remove(id);
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Remove; an empty handler is ignored (id 0).
  int Add(Handler handler) {
    if (!handler) return 0;
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    const auto handlers = handlers_;  // a copy: handlers may change the list
    for (const auto& [id, handler] : handlers) {
      try {
        handler(args...);
      } catch (...) {
        Debug::LogException(std::current_exception(), "Event handler");
      }
    }
  }

 private:
  int nextId_ = 1;
  std::vector<std::pair<int, Handler>> handlers_;
};

}  // namespace platform
