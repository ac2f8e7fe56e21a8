// Model elements: the long-lived objects a ModelStore keeps per key, each an
// observable of its own. A derived element stores or merges a record in
// SetData and then runs OnDataUpdate, which publishes the element to its
// observers and tells the owning store (groups first, then the store's updated
// handlers). A removed element is disposed (its observers dropped) but stays a
// valid object for whoever still holds it.
//
//   class MailElement : public core::ModelElement<MailInfo> {
//    public:
//     bool SetData(const MailInfo& info) override { info_ = info; OnDataUpdate(); return true; }
//     const MailInfo& Info() const { return info_; }
//    private:
//     MailInfo info_;
//   };
#pragma once

#include <memory>

#include "core/LiveData.h"
#include "core/MulticastDelegate.h"

namespace core {

class IModel {
 public:
  virtual ~IModel() = default;
  virtual void Dispose() = 0;
};

class ModelBase : public LiveData<>, public IModel, public std::enable_shared_from_this<ModelBase> {
 public:
  // Drops every observer of the model.
  void Dispose() override { ClearObservers(); }
};

class IModelElement;
using OnElementChanged = Delegate<void(IModelElement& element)>;

// The element side that stores and groups use; concrete elements derive from ModelElement<TData>.
class IModelElement : public ModelBase {
 public:
  // The owning store's change callback; attached and detached by the store only.
  MulticastDelegate<void(IModelElement&)>& OnElementChangedEvent() { return onElementChanged_; }

 protected:
  // The base step (DataVersion + 1, observers published), then the store's callback.
  void OnDataUpdate() override {
    ModelBase::OnDataUpdate();
    onElementChanged_.Invoke(*this);
  }

 private:
  MulticastDelegate<void(IModelElement&)> onElementChanged_;
};

template <class TData>
class ModelElement : public IModelElement, public IWrapData<TData> {};

// Decides whether an element belongs to a matcher group. Groups are keyed by
// the matcher object, so callers keep their matchers in long-lived places.
template <class T = void>
class IModelMatcher;

template <>
class IModelMatcher<void> {
 public:
  virtual ~IModelMatcher() = default;
};

template <class T>
class IModelMatcher : public IModelMatcher<void> {
 public:
  virtual bool Matches(const T& element) const = 0;
};

template <class T>
class ModelMatcher : public IModelMatcher<T> {
 public:
  using Predicate = std::function<bool(const T&)>;
  explicit ModelMatcher(Predicate matcher) : matcher_(std::move(matcher)) {}
  bool Matches(const T& element) const override { return matcher_ && matcher_(element); }

 private:
  const Predicate matcher_;
};

}  // namespace core
