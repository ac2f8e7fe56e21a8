// Observable values. A LiveData counts its changes (DataVersion) and, on every
// change, publishes its Subject, which the dispatcher delivers to the observers
// once per frame. Nobody subscribed: a change costs only the counter.
// LiveData<> is the base of every observable (collections, model stores and
// elements); LiveData<T> takes records of type T through SetData.
//
//   class HeroCount : public core::LiveData<int> {
//    public:
//     bool SetData(const int& n) override { count_ = n; OnDataUpdate(); return true; }
//   };
//   heroCount.Subscribe(core::Observer::Bind<&HomeView::Refresh>(this));
#pragma once

#include <cstdint>
#include <memory>

#include "core/IObservable.h"
#include "core/Subject.h"

namespace core {

// Marks a class that takes records of type T through SetData; a class may take
// several kinds of partial record, one IWrapData each.
template <class T>
class IWrapData {
 public:
  virtual ~IWrapData() = default;
  // True when the record was taken (and the change published).
  virtual bool SetData(const T& data) = 0;
};

template <class T = void>
class LiveData;

template <>
class LiveData<void> : public virtual IObservable {
 public:
  LiveData() = default;
  LiveData(const LiveData&) = delete;
  LiveData& operator=(const LiveData&) = delete;
  // An observable that is gone has nobody left to tell: its subscriptions go
  // with it, also when a publish of it is still pending.
  ~LiveData() override;

  // Makes the subject on the first subscription.
  bool Subscribe(const Observer& observer) override;
  bool UnSubscribe(const Observer& observer) override;
  void ClearObservers();

  // Raised by one on every change; lets a poller see a change without subscribing.
  std::int32_t DataVersion() const { return dataVersion_; }
  // The subject, null until the first subscription.
  const Subject* GetSubject() const { return subject_.get(); }

 protected:
  // The step every change goes through: DataVersion + 1, then the subject is
  // published when it exists. Overrides run this base step first.
  virtual void OnDataUpdate();

 private:
  std::shared_ptr<Subject> subject_;
  std::int32_t dataVersion_ = 0;
};

template <class T>
class LiveData : public LiveData<void>, public IWrapData<T> {};

// The read side of a single observable value.
template <class T>
class IReadonlyLiveData : public virtual IObservable {
 public:
  virtual const T& Value() const = 0;
};

}  // namespace core
