// An event's list of delegates, called in the order they were added. Adding
// the same delegate twice calls it twice; Remove takes out its last addition.
// The list is replaced, never changed in place, so a handler may add or remove
// handlers while the event is raised: the change applies from the next raise.
// Exceptions from a handler are not caught: they leave Invoke and the handlers
// after it are not called (callers that must isolate handlers catch themselves).
//
//   core::MulticastDelegate<void(const PointerInputData&)> onPointerDown;
//   onPointerDown.Add(core::Delegate<void(const PointerInputData&)>::Bind<&Drag::OnDown>(this));
//   onPointerDown.Invoke(data);
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/Delegate.h"

namespace core {

template <class Signature>
class MulticastDelegate;

template <class... Args>
class MulticastDelegate<void(Args...)> {
 public:
  using Handler = Delegate<void(Args...)>;

  // A missing delegate is ignored.
  void Add(const Handler& handler) {
    if (!handler) return;
    auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    next->push_back(handler);
    list_ = std::move(next);
  }
  // Removes the last addition of the handler; false when it was not there.
  bool Remove(const Handler& handler) {
    if (!list_) return false;
    for (std::size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == handler) {
        if (list_->size() == 1) {
          list_.reset();
        } else {
          auto next = std::make_shared<List>(*list_);
          next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
          list_ = std::move(next);
        }
        return true;
      }
    }
    return false;
  }
  void Clear() { list_.reset(); }
  bool Empty() const noexcept { return !list_; }
  std::size_t Count() const noexcept { return list_ ? list_->size() : 0; }
  bool Contains(const Handler& handler) const {
    if (!list_) return false;
    for (const auto& h : *list_) {
      if (h == handler) return true;
    }
    return false;
  }

  // Calls every handler of the list as it is now, in order; handlers whose
  // target is gone are skipped.
  void Invoke(Args... args) const {
    if (!list_) return;
    const std::shared_ptr<const List> list = list_;  // a raise sees the list it started with
    for (const auto& h : *list) h.Invoke(args...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  using List = std::vector<Handler>;
  std::shared_ptr<const List> list_;
};

}  // namespace core
