// The subscriptions of a screen or a view, one observer per observable, held
// so that they can all be dropped at once when the owner closes (Clear, also
// run by the destructor). Observables are held weakly: one that is gone is
// skipped. Implements IClear, so a pooled owner is reset with it.
//
//   core::ObservableBinder binder;
//   binder.Bind(&playerData.Gold(), core::Observer::Bind<&TopBar::Refresh>(this));
//   binder.Clear();   // every observer unsubscribed
#pragma once

#include <utility>
#include <vector>

#include "core/IClear.h"
#include "core/IObservable.h"

namespace core {

class ObservableBinder : public IClear {
 public:
  ObservableBinder() = default;
  ~ObservableBinder() override;
  ObservableBinder(const ObservableBinder&) = delete;
  ObservableBinder& operator=(const ObservableBinder&) = delete;

  // Subscribes the observer to the observable. False for a missing observable
  // or observer, or when this very observer is already bound to it; a
  // different observer replaces the bound one (which is unsubscribed).
  bool Bind(IObservable* observable, const Observer& observer);
  // Unsubscribes and forgets the observable's observer; false when not bound.
  bool Unbind(IObservable* observable);
  // Unsubscribes every bound observer, in binding order, and forgets them all.
  void Clear() override;

  std::size_t Count() const { return bindings_.size(); }

 private:
  struct Binding {
    const IObservable* key;
    WeakRef<IObservable> observable;
    Observer observer;
  };
  std::vector<Binding> bindings_;
};

}  // namespace core
