// Live groups of a ModelStore: every element of a class (a type group), or
// every element a matcher accepts (a matcher group). A group follows the store
// by itself: the store offers it every addition, change and removal, and the
// group tells its own observers and element handlers (added, updated, removed)
// before the store's handlers run. Only a store makes groups.
//
//   auto unread = store.GetGroup<MailElement>(kUnreadMatcher);   // a std::shared_ptr<ModelGroup<MailElement>>
//   unread->ElementRemovedEvent().Add(...);
//   for (const auto& mail : *unread) { ... }
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/ModelElement.h"
#include "core/ObservableCollection.h"

namespace core {

// The framework side of a group, as the store drives it.
class IInternalModelGroup {
 public:
  virtual ~IInternalModelGroup() = default;
  virtual void HandleModel(const std::shared_ptr<IModelElement>& element) = 0;
  virtual void RemoveModel(const std::shared_ptr<IModelElement>& element) = 0;
  virtual void Reset() = 0;
};

template <class T>
class IModelGroup {
 public:
  virtual ~IModelGroup() = default;
  virtual std::int32_t Count() const = 0;
  // Appends every member to `array` (which is not emptied first).
  virtual void CopyTo(std::vector<std::shared_ptr<T>>& array) const = 0;
};

template <class T>
class ModelGroup : public ObservableCollection<std::shared_ptr<T>>, public IModelGroup<T>, public IInternalModelGroup {
 public:
  using ElementPtr = std::shared_ptr<T>;

  std::int32_t Count() const override { return static_cast<std::int32_t>(elements_.size()); }
  void CopyTo(std::vector<ElementPtr>& array) const override { array.insert(array.end(), elements_.begin(), elements_.end()); }
  bool Contains(const T* element) const { return index_.find(element) != index_.end(); }
  typename std::vector<ElementPtr>::const_iterator begin() const { return elements_.cbegin(); }
  typename std::vector<ElementPtr>::const_iterator end() const { return elements_.cend(); }

  // Elements that are not a T (by class or a base) are ignored.
  void HandleModel(const std::shared_ptr<IModelElement>& element) final {
    if (auto model = std::dynamic_pointer_cast<T>(element)) HandleModel(model);
  }
  void RemoveModel(const std::shared_ptr<IModelElement>& element) final {
    if (auto model = std::dynamic_pointer_cast<T>(element)) RemoveModel(model);
  }
  // Empties the group without notification (logging when it still had
  // members), then drops its observers and element handlers.
  void Reset() override {
    if (!elements_.empty()) {
      Log::Error("There are still elements in the group when the model group is reset.");
      elements_.clear();
      index_.clear();
    }
    this->ClearObservers();
    this->RemoveAllEvents();
  }

 protected:
  // A new member is told as added, one already there as updated.
  virtual void HandleModel(const ElementPtr& model) {
    if (index_.emplace(model.get(), elements_.size()).second) {
      elements_.push_back(model);
      this->OnElementAdded(model);
    } else {
      this->OnElementUpdated(model);
    }
  }
  // A member is taken out and told as removed; false for a non-member.
  bool RemoveModel(const ElementPtr& model) {
    auto it = index_.find(model.get());
    if (it == index_.end()) return false;
    const std::size_t slot = it->second;
    index_.erase(it);
    if (slot + 1 != elements_.size()) {
      elements_[slot] = std::move(elements_.back());
      index_[elements_[slot].get()] = slot;
    }
    elements_.pop_back();
    this->OnElementRemoved(model);
    return true;
  }

 private:
  std::vector<ElementPtr> elements_;
  std::unordered_map<const T*, std::size_t> index_;
};

// A group whose members are the elements its matcher accepts: an element that
// starts to match joins (added), one that still matches is updated, one that
// stops matching leaves (removed).
template <class T>
class DynamicModelGroup : public ModelGroup<T> {
 public:
  explicit DynamicModelGroup(std::shared_ptr<const IModelMatcher<T>> matcher) : matcher_(std::move(matcher)) {}

 protected:
  void HandleModel(const typename ModelGroup<T>::ElementPtr& model) override {
    if (matcher_->Matches(*model)) {
      ModelGroup<T>::HandleModel(model);
    } else {
      this->RemoveModel(model);
    }
  }

 private:
  const std::shared_ptr<const IModelMatcher<T>> matcher_;
};

}  // namespace core
