// A keyed, observable collection of the unit records the server sends for the
// world map. It holds the message objects themselves (shared), raises its
// added, updated and removed events synchronously inside each change, and can
// apply a full snapshot: between BeforeTracking and EndTracking it remembers
// the keys offered, and at the end removes every other key, after all
// additions and updates. An offer equal to the stored value changes nothing:
// area units compare by their own equality (ISlgAoiUnitInfo::Equals), every
// other record by identity, so a new message object is what makes an update.
//
//   worldmap::SlgUnitsStore<int, pbproto::ISlgAoiUnitInfo> units(256);
//   units.ElementRemovedEvent().Add(Removed::Bind<&AoiSystem::OnRemoved>(this));
//   units.BeforeTracking();
//   for (auto& u : snapshot) units.AddOrUpdate(u->TileIndex(), u);
//   units.EndTracking();                      // keys not offered are removed now
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/ObservableCollection.h"
#include "net/messages/SlgUnitViews.h"

namespace worldmap {

namespace detail_SlgUnitsStore {
template <class V>
bool SameValue(const std::shared_ptr<V>& a, const std::shared_ptr<V>& b) {
  if constexpr (std::is_base_of_v<pbproto::ISlgAoiUnitInfo, V>) {
    if (a == b) return true;
    return a && b && a->Equals(b.get());
  } else {
    return a == b;
  }
}
}  // namespace detail_SlgUnitsStore

template <class TKey, class TValue>
class SlgUnitsStore : public core::ObservableCollection<std::shared_ptr<TValue>> {
 public:
  using Value = std::shared_ptr<TValue>;

  SlgUnitsStore() = default;
  explicit SlgUnitsStore(int capacity) {
    if (capacity > 0) _units.reserve(static_cast<std::size_t>(capacity));
  }

  std::int32_t Count() const override { return static_cast<std::int32_t>(_units.size()); }
  bool Contains(const TKey& key) const { return _units.find(key) != _units.end(); }
  // The stored value, or null.
  Value Get(const TKey& key) const {
    auto it = _units.find(key);
    return it == _units.end() ? nullptr : it->second;
  }

  // Adds or replaces; an equal value changes nothing (the key still counts as
  // offered in an open pass). The event is raised before the key is recorded.
  void AddOrUpdate(const TKey& key, Value value) {
    auto it = _units.find(key);
    if (it != _units.end()) {
      if (!detail_SlgUnitsStore::SameValue(it->second, value)) {
        it->second = value;
        this->OnElementUpdated(value);
      }
    } else {
      _units.emplace(key, value);
      this->OnElementAdded(value);
    }
    if (_tracking) _addedKeys.insert(key);
  }
  // Announces the stored value again; nothing for an absent key.
  void Update(const TKey& key) {
    auto it = _units.find(key);
    if (it == _units.end()) return;
    Value value = it->second;
    this->OnElementUpdated(value);
  }
  // True, with the removed value, when the key was present.
  bool Remove(const TKey& key, Value* removed = nullptr) {
    auto it = _units.find(key);
    if (it == _units.end()) {
      if (removed) *removed = nullptr;
      return false;
    }
    Value value = std::move(it->second);
    _units.erase(it);
    if (removed) *removed = value;
    this->OnElementRemoved(value);
    return true;
  }

  void BeforeTracking() {
    _addedKeys.clear();
    _tracking = true;
  }
  // A pass that offered nothing removes nothing.
  void EndTracking() {
    _tracking = false;
    _toRemoveKeys.clear();
    if (_addedKeys.empty()) return;
    for (const auto& [key, value] : _units) {
      if (_addedKeys.find(key) == _addedKeys.end()) _toRemoveKeys.push_back(key);
    }
    _addedKeys.clear();
    // Moved out: a removal handler may start another pass on this store.
    std::vector<TKey> keys = std::move(_toRemoveKeys);
    _toRemoveKeys.clear();
    for (const TKey& key : keys) Remove(key);
  }
  bool IsTracking() const { return _tracking; }

  // Empties the store. Unless silently, and when removal handlers are attached,
  // each former value is then announced as removed (the store already empty).
  void Clear(bool silently) {
    if (silently || !this->HasRemovedEvent()) {
      _units.clear();
      return;
    }
    std::vector<Value> removed;
    removed.reserve(_units.size());
    for (auto& [key, value] : _units) removed.push_back(value);
    _units.clear();
    for (const Value& value : removed) this->OnElementRemoved(value);
  }

  template <class C>
  void CopyTo(C& collection) const {
    for (const auto& [key, value] : _units) collection.push_back(value);
  }
  typename std::unordered_map<TKey, Value>::const_iterator begin() const { return _units.cbegin(); }
  typename std::unordered_map<TKey, Value>::const_iterator end() const { return _units.cend(); }

 private:
  std::unordered_map<TKey, Value> _units;
  bool _tracking = false;
  std::unordered_set<TKey> _addedKeys;
  std::vector<TKey> _toRemoveKeys;
};

}  // namespace worldmap
