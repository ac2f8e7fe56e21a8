// What can be observed: observers subscribe and unsubscribe by identity (the
// same method on the same target, see Delegate.h) and are called later, once
// per frame by the SubjectDispatcher, however many changes happened. An
// observable can be held weakly (WeakRef<IObservable>), so that a binder
// holding one never reaches it after it is gone.
//
//   core::Observer refresh = core::Observer::Bind<&GoldLabel::Refresh>(this);
//   gold.Subscribe(refresh);
//   gold.UnSubscribe(refresh);
#pragma once

#include <cstdint>

#include "core/Delegate.h"
#include "core/WeakRef.h"

namespace core {

using Observer = Delegate<void()>;

// A subscription: the observer and the subject's version when it subscribed.
struct ObserverWrapper {
  ObserverWrapper(Observer observer, std::int32_t version) : observer(std::move(observer)), version(version) {}
  Observer observer;
  std::int32_t version;
};

class IObservable : public WeakReferenceable {
 public:
  virtual ~IObservable() = default;
  // False for a missing observer; otherwise true when it was not yet subscribed.
  virtual bool Subscribe(const Observer& observer) = 0;
  // False for a missing observer or one that was not subscribed.
  virtual bool UnSubscribe(const Observer& observer) = 0;
};

}  // namespace core
