// A list of listeners (the facades' login, logout, pop-up and consent listeners): added
// in order, removed by the id Add gave, all called by Invoke. Invoke calls the actions
// that were listed when it began, so a listener may remove itself or add another while
// it runs; one that throws is logged and the others still run.
//
//   sdk::ActionList<const sdk::LoginMsg&> listeners;
//   auto id = listeners.Add([](const sdk::LoginMsg& msg) { ... });
//   listeners.Invoke(msg);
//   listeners.Remove(id);
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace sdk {

// An id of a listener; 0 is never given out.
using ListenerId = std::uint64_t;

namespace detail_ActionList {
void ReportFailure(std::exception_ptr error);
ListenerId NextId();
}  // namespace detail_ActionList

template <class... Args>
class ActionList {
 public:
  using Action = std::function<void(Args...)>;

  // An empty action is not listed (0).
  ListenerId Add(Action action) {
    if (!action) return 0;
    const ListenerId id = detail_ActionList::NextId();
    entries_.push_back({id, std::move(action)});
    return id;
  }
  bool Remove(ListenerId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == id) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) const {
    const std::vector<std::pair<ListenerId, Action>> snapshot = entries_;
    for (const auto& entry : snapshot) {
      try {
        entry.second(args...);
      } catch (...) {
        detail_ActionList::ReportFailure(std::current_exception());
      }
    }
  }

 private:
  std::vector<std::pair<ListenerId, Action>> entries_;
};

}  // namespace sdk
