// The base of observable collections: a LiveData that also tells about single
// elements. Every element change goes out twice, in this order: the
// collection's change step (observers called once at the next dispatch pass),
// then the added, removed or updated handlers, called at once with the
// element from inside the operation. Handler failures are not caught here.
//
//   dict.ElementAddedEvent().Add(core::CollectionChanged<Pair>::Bind<&MapView::OnUnitAdded>(this));
//   dict.Subscribe(core::Observer::Bind<&MapView::Refresh>(this));
#pragma once

#include <cstdint>

#include "core/LiveData.h"
#include "core/MulticastDelegate.h"

namespace core {

template <class T>
using CollectionChanged = Delegate<void(const T&)>;

template <class T>
class ObservableCollection : public LiveData<> {
 public:
  using ElementEvent = MulticastDelegate<void(const T&)>;

  virtual std::int32_t Count() const = 0;

  // Attach with Add, detach with Remove (see MulticastDelegate.h).
  ElementEvent& ElementAddedEvent() { return elementAdded_; }
  ElementEvent& ElementRemovedEvent() { return elementRemoved_; }
  ElementEvent& ElementUpdatedEvent() { return elementUpdated_; }
  bool HasRemovedEvent() const { return !elementRemoved_.Empty(); }
  // Detaches every element handler; observers stay subscribed.
  void RemoveAllEvents() {
    elementAdded_.Clear();
    elementRemoved_.Clear();
    elementUpdated_.Clear();
  }

 protected:
  // The notification steps derived collections run after changing their content.
  virtual void OnElementAdded(const T& item) {
    OnDataUpdate();
    elementAdded_.Invoke(item);
  }
  virtual void OnElementRemoved(const T& item) {
    OnDataUpdate();
    elementRemoved_.Invoke(item);
  }
  virtual void OnElementUpdated(const T& item) {
    OnDataUpdate();
    elementUpdated_.Invoke(item);
  }

 private:
  ElementEvent elementAdded_, elementRemoved_, elementUpdated_;
};

}  // namespace core
