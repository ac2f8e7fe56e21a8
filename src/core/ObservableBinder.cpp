/*
 * Matches an observable by address and by a weak reference that still resolves to it, so that an
 * entry left by a dead object is not taken for a new one at the same address.
 */
#include "core/ObservableBinder.h"

#include <algorithm>

namespace core {

ObservableBinder::~ObservableBinder() { Clear(); }

bool ObservableBinder::Bind(IObservable* observable, const Observer& observer) {
  if (!observable || !observer) return false;
  auto it = std::find_if(bindings_.begin(), bindings_.end(),
                         [observable](const Binding& b) { return b.key == observable && b.observable.Get() == observable; });
  if (it != bindings_.end()) {
    if (it->observer == observer) return false;
    observable->UnSubscribe(it->observer);
    observable->Subscribe(observer);
    // Updated in place, so the observable keeps its turn in Clear's order.
    it->observer = observer;
    return true;
  }
  // A binding of an observable that is gone (another object now at the same address) is stale.
  std::erase_if(bindings_, [observable](const Binding& b) { return b.key == observable; });
  bindings_.push_back(Binding{observable, WeakRef<IObservable>(observable), observer});
  observable->Subscribe(observer);
  return true;
}

bool ObservableBinder::Unbind(IObservable* observable) {
  if (!observable) return false;
  auto it = std::find_if(bindings_.begin(), bindings_.end(),
                         [observable](const Binding& b) { return b.key == observable && b.observable.Get() == observable; });
  if (it == bindings_.end()) return false;
  // Moved out first, because erase ends the life of the entry that holds the observer UnSubscribe
  // needs.
  Binding binding = std::move(*it);
  bindings_.erase(it);
  observable->UnSubscribe(binding.observer);
  return true;
}

void ObservableBinder::Clear() {
  // The member list is empty before the first UnSubscribe, so a call back into this binder cannot
  // disturb the loop.
  auto bindings = std::move(bindings_);
  bindings_.clear();
  for (const Binding& b : bindings) {
    if (IObservable* observable = b.observable.Get()) observable->UnSubscribe(b.observer);
  }
}

}  // namespace core
