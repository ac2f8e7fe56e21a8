// The handlers of one group event, called in the order they were added. A
// handler removed while the event is raised is not called any more; one added
// during a raise is called from the next raise on.
//
//   replay::HandlerList<Group<Unit>&, Unit*> onAdded;
//   int id = onAdded.Add([](Group<Unit>&, Unit* u) { ... });
//   onAdded.Invoke(group, unit);
//   onAdded.Remove(id);
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace replay {

template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  // An id for Remove; an empty handler is ignored (id 0).
  int Add(Handler handler) {
    if (!handler) return 0;
    _handlers.push_back({_nextId, std::move(handler)});
    return _nextId++;
  }
  void Remove(int id) {
    for (auto& h : _handlers) {
      if (h.id == id) {
        h.id = 0;
        h.call = nullptr;
        _hasHoles = true;
      }
    }
    if (_raising == 0) Compact();
  }
  bool Empty() const {
    for (const auto& h : _handlers) {
      if (h.id != 0) return false;
    }
    return true;
  }
  void Invoke(Args... args) {
    if (_handlers.empty()) return;
    ++_raising;
    const std::size_t count = _handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (_handlers[i].id == 0) continue;
      // A copy: the handler may remove itself, which empties its slot.
      Handler call = _handlers[i].call;
      call(args...);
    }
    if (--_raising == 0) Compact();
  }

 private:
  struct Entry {
    int id;
    Handler call;
  };
  void Compact() {
    if (!_hasHoles) return;
    std::erase_if(_handlers, [](const Entry& e) { return e.id == 0; });
    _hasHoles = false;
  }

  std::vector<Entry> _handlers;
  int _nextId = 1;
  int _raising = 0;
  bool _hasHoles = false;
};

}  // namespace replay
