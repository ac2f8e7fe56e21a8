// The client's picture of a set of server records that come and go by key
// (world-map castles, mails): one long-lived element per key, created on first
// sight, updated in place, removed and disposed when the server deletes it or a
// full snapshot lacks it. Watch it as an observable (once per frame), through
// its element events (at once), or through live groups by class or by matcher.
// A concrete store supplies the key of a record and the two element makers.
//
//   class MailStore : public core::ModelStore<std::string, MailInfo, MailElement> {
//    protected:
//     std::string GetPrimaryKey(const MailInfo& m) const override { return m.id; }
//     std::shared_ptr<MailElement> CreateElement(const std::string&, const MailInfo& m) override;
//     std::shared_ptr<MailElement> CreateElement(const std::string&) override;
//   };
//   store.Replace(snapshot);                     // adds, updates, then drops the keys it lacks
//   auto unread = store.GetGroup<MailElement>(kUnread);
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/ModelElement.h"
#include "core/ModelGroup.h"
#include "core/ObservableCollection.h"

namespace core {

namespace detail_ModelStore {
template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_convertible_v<const K&, std::string>) {
    return std::string(key);
  } else {
    std::ostringstream out;
    out << key;
    return out.str();
  }
}
}  // namespace detail_ModelStore

template <class TKey, class TData, class TElement>
class ModelStore : public ObservableCollection<std::shared_ptr<TElement>> {
  static_assert(std::is_base_of_v<ModelElement<TData>, TElement>, "store elements derive from ModelElement<TData>");

 public:
  using ElementPtr = std::shared_ptr<TElement>;
  using Entry = std::pair<TKey, ElementPtr>;

  explicit ModelStore(int capacity = 0) {
    if (capacity > 0) {
      elements_.reserve(static_cast<std::size_t>(capacity));
      index_.reserve(static_cast<std::size_t>(capacity));
    }
    onElementChanged_ = OnElementChanged::Bind<&ModelStore::OnStoreElementChanged>(this);
  }
  // Elements may outlive the store: they are let go of, so that a later change
  // of one never calls back into the store.
  ~ModelStore() override {
    for (auto& [key, element] : elements_) element->OnElementChangedEvent().Remove(onElementChanged_);
  }

  std::int32_t Count() const override { return static_cast<std::int32_t>(elements_.size()); }
  // Key/element pairs in store order.
  typename std::vector<Entry>::const_iterator begin() const { return elements_.cbegin(); }
  typename std::vector<Entry>::const_iterator end() const { return elements_.cend(); }

  // The element of the key, or null; never creates.
  ElementPtr FindElement(const TKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : elements_[it->second].second;
  }
  // Get-or-create by key; null (and no change) when no element can be made.
  ElementPtr GetElement(const TKey& key) {
    if (ElementPtr found = FindElement(key)) return found;
    ElementPtr element = CreateElement(key);
    if (!element) return nullptr;
    AddElement(key, element);
    return element;
  }

  // Merges one record: a present key's element takes it (SetData, which tells
  // the groups and the store through the element's change), an absent key gets
  // a new element. True when an element was added.
  bool AddOrUpdateElement(const TData& data) {
    ElementPtr ignored;
    return AddOrUpdateElement(data, ignored);
  }
  bool AddOrUpdateElement(const TData& data, ElementPtr& element) {
    const TKey key = GetPrimaryKey(data);
    auto it = index_.find(key);
    if (it != index_.end()) {
      element = elements_[it->second].second;
      element->SetData(data);
      return false;
    }
    element = CreateElement(key, data);
    if (!element) return false;
    AddElement(key, element);
    return true;
  }

  // Inserts a built element. A key already present throws ArgumentException
  // ("Unable to add element because key(<key>) already exists") and changes
  // nothing. A failure of a group's or the store's handlers is logged; the
  // element stays added.
  void AddElement(const TKey& key, ElementPtr element) {
    if (!element) return;
    if (index_.find(key) != index_.end()) {
      throw ArgumentException("Unable to add element because key(" + detail_ModelStore::KeyText(key) + ") already exists");
    }
    index_.emplace(key, elements_.size());
    elements_.emplace_back(key, element);
    element->OnElementChangedEvent().Add(onElementChanged_);
    Guarded([&] { this->OnElementAdded(element); });
  }

  // Removes and disposes one element; false when the key is absent. A failure
  // of the removed handlers is logged; the element is still removed and disposed.
  virtual bool RemoveElement(const TKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t slot = it->second;
    index_.erase(it);
    ElementPtr element = std::move(elements_[slot].second);
    if (slot + 1 != elements_.size()) {
      elements_[slot] = std::move(elements_.back());
      index_[elements_[slot].first] = slot;
    }
    elements_.pop_back();
    element->OnElementChangedEvent().Remove(onElementChanged_);
    Guarded([&] { this->OnElementRemoved(element); });
    element->Dispose();
    return true;
  }

  // Merges records in order; removes nothing.
  void AddRange(std::span<const TData> list) {
    elements_.reserve(elements_.size() + list.size());
    index_.reserve(index_.size() + list.size());
    for (const TData& data : list) AddOrUpdateElement(data);
  }
  // Removes by keys in order; absent keys are skipped.
  void RemoveRange(std::span<const TKey> keys) {
    for (const TKey& key : keys) RemoveElement(key);
  }
  // Asks the predicate about every element first, then removes the accepted
  // ones, so handlers see a consistent store while it shrinks.
  void RemoveRange(const std::function<bool(const TElement&)>& predicate) {
    tmpRemoveKeys_.clear();
    for (const auto& [key, element] : elements_) {
      if (predicate(*element)) tmpRemoveKeys_.push_back(key);
    }
    RemoveCollected();
  }

  // The full snapshot: every record is merged in order (a key given twice is
  // updated twice, the later record wins), then every key the snapshot lacks
  // is removed. An empty list removes everything. Always true.
  bool Replace(std::span<const TData> list) {
    tmpAddKeys_.clear();
    tmpRemoveKeys_.clear();
    for (const TData& data : list) {
      AddOrUpdateElement(data);
      tmpAddKeys_.insert(GetPrimaryKey(data));
    }
    if (elements_.empty()) return true;
    for (const auto& [key, element] : elements_) {
      if (tmpAddKeys_.find(key) == tmpAddKeys_.end()) tmpRemoveKeys_.push_back(key);
    }
    RemoveCollected();
    tmpAddKeys_.clear();
    return true;
  }

  // Removes every element with its notifications and disposal.
  void ClearElements() {
    tmpRemoveKeys_.clear();
    for (const auto& [key, element] : elements_) tmpRemoveKeys_.push_back(key);
    RemoveCollected();
  }

  // Before a new login: every element removed (notified and disposed), the
  // store's observers dropped, and every group emptied and stripped of its
  // observers and handlers. The groups stay and are returned again by GetGroup.
  void Reset() {
    ClearElements();
    if (!elements_.empty()) {
      Log::Error("After all models are removed, there are still models in the store.");
      // Dropped without notification or disposal, but let go of, so that a
      // later change of one does not reach the groups.
      for (auto& [key, element] : elements_) element->OnElementChangedEvent().Remove(onElementChanged_);
      elements_.clear();
      index_.clear();
    }
    this->ClearObservers();
    for (auto& group : typeGroups_) group.second->Reset();
    for (auto& group : dynamicGroups_) group.second->Reset();
  }

  // The group of every element that is a T; made and filled on first request.
  template <class T>
  std::shared_ptr<ModelGroup<T>> GetGroup() {
    const std::type_index type(typeid(T));
    auto it = typeIndex_.find(type);
    if (it != typeIndex_.end()) return std::static_pointer_cast<ModelGroup<T>>(typeGroups_[it->second].second);
    auto group = std::make_shared<ModelGroup<T>>();
    typeIndex_.emplace(type, typeGroups_.size());
    typeGroups_.emplace_back(group, group);
    OfferAll(*group);
    return group;
  }
  // The group of the elements the matcher accepts, keyed by the matcher object:
  // two matchers built from the same predicate make two groups.
  template <class T>
  std::shared_ptr<ModelGroup<T>> GetGroup(const std::shared_ptr<const IModelMatcher<T>>& matcher) {
    if (!matcher) return nullptr;
    const void* key = matcher.get();
    auto it = dynamicIndex_.find(key);
    if (it != dynamicIndex_.end()) return std::static_pointer_cast<ModelGroup<T>>(dynamicGroups_[it->second].second);
    auto group = std::make_shared<DynamicModelGroup<T>>(matcher);
    dynamicIndex_.emplace(key, dynamicGroups_.size());
    dynamicGroups_.emplace_back(std::shared_ptr<const void>(matcher), group);
    OnNewGroup(matcher);
    OfferAll(*group);
    return group;
  }

 protected:
  virtual ElementPtr CreateElement(const TKey& key, const TData& data) = 0;
  virtual ElementPtr CreateElement(const TKey& key) = 0;
  virtual TKey GetPrimaryKey(const TData& data) const = 0;
  // Runs when a matcher group is made, before it is filled.
  virtual void OnNewGroup(const std::shared_ptr<const IModelMatcher<>>& matcher) {}

  // Every group (type groups first, then matcher groups, each in creation
  // order) is brought up to date and has told its listeners before the store's own step.
  void OnElementAdded(const ElementPtr& element) override {
    ForEachGroup([&](IInternalModelGroup& g, const std::shared_ptr<IModelElement>& e) { g.HandleModel(e); }, element);
    ObservableCollection<ElementPtr>::OnElementAdded(element);
  }
  void OnElementUpdated(const ElementPtr& element) override {
    ForEachGroup([&](IInternalModelGroup& g, const std::shared_ptr<IModelElement>& e) { g.HandleModel(e); }, element);
    ObservableCollection<ElementPtr>::OnElementUpdated(element);
  }
  void OnElementRemoved(const ElementPtr& element) override {
    ForEachGroup([&](IInternalModelGroup& g, const std::shared_ptr<IModelElement>& e) { g.RemoveModel(e); }, element);
    ObservableCollection<ElementPtr>::OnElementRemoved(element);
  }

 private:
  // The callback attached to every element of the store.
  void OnStoreElementChanged(IModelElement& changed) {
    auto* element = dynamic_cast<TElement*>(&changed);
    if (!element) throw InvalidCastException("a store element is not of the store's element type");
    this->OnElementUpdated(std::static_pointer_cast<TElement>(element->shared_from_this()));
  }

  template <class F>
  void ForEachGroup(F&& step, const ElementPtr& element) {
    if (typeGroups_.empty() && dynamicGroups_.empty()) return;
    const std::shared_ptr<IModelElement> e = element;
    // Groups made by a handler during this walk were filled when made.
    const std::size_t types = typeGroups_.size(), dynamics = dynamicGroups_.size();
    for (std::size_t i = 0; i < types; ++i) step(*typeGroups_[i].second, e);
    for (std::size_t i = 0; i < dynamics; ++i) step(*dynamicGroups_[i].second, e);
  }

  void OfferAll(IInternalModelGroup& group) {
    // A copy: a handler of the new group may change the store.
    std::vector<ElementPtr> current;
    current.reserve(elements_.size());
    for (const auto& entry : elements_) current.push_back(entry.second);
    for (const auto& element : current) group.HandleModel(element);
  }

  void RemoveCollected() {
    // Moved out: a removed handler may start another removal, which reuses the scratch.
    std::vector<TKey> keys = std::move(tmpRemoveKeys_);
    tmpRemoveKeys_.clear();
    for (const TKey& key : keys) RemoveElement(key);
    keys.clear();
    if (tmpRemoveKeys_.capacity() < keys.capacity()) tmpRemoveKeys_ = std::move(keys);
  }

  template <class F>
  void Guarded(F&& notify) {
    try {
      notify();
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("unknown exception");
    }
  }

  std::vector<Entry> elements_;
  std::unordered_map<TKey, std::size_t> index_;
  // Groups in creation order; the first half of each pair keeps the key alive
  // (the matcher object of a matcher group).
  std::vector<std::pair<std::shared_ptr<const void>, std::shared_ptr<IInternalModelGroup>>> typeGroups_;
  std::unordered_map<std::type_index, std::size_t> typeIndex_;
  std::vector<std::pair<std::shared_ptr<const void>, std::shared_ptr<IInternalModelGroup>>> dynamicGroups_;
  std::unordered_map<const void*, std::size_t> dynamicIndex_;
  std::unordered_set<TKey> tmpAddKeys_;
  std::vector<TKey> tmpRemoveKeys_;
  OnElementChanged onElementChanged_;
};

}  // namespace core
