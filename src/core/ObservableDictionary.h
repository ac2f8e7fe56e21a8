// A keyed observable collection: its elements are key/value pairs, and every
// write tells the element handlers with the pair (after the map has changed)
// and publishes the change to the observers. Overwriting a key counts as a
// removal of the old pair and an addition of the new one. The map is made only
// when first written or enumerated.
//
//   core::ObservableDictionary<int, UnitInfo> units;
//   units.ElementRemovedEvent().Add(core::CollectionChanged<std::pair<int, UnitInfo>>::Bind<&Map::Drop>(this));
//   units.Set(7, info);          // removed (old pair) then added (new pair) when 7 was present
//   units.Remove(7);
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/ObservableCollection.h"

namespace core {

template <class TKey, class TValue>
class ObservableDictionary : public ObservableCollection<std::pair<TKey, TValue>> {
 public:
  using Pair = std::pair<TKey, TValue>;
  using Map = std::unordered_map<TKey, TValue>;

  ObservableDictionary() = default;

  // ---- Reads: they never notify ----
  std::int32_t Count() const override { return map_ ? static_cast<std::int32_t>(map_->size()) : 0; }
  bool IsReadOnly() const { return false; }
  // Throws KeyNotFoundException for an absent key.
  const TValue& At(const TKey& key) const {
    if (map_) {
      auto it = map_->find(key);
      if (it != map_->end()) return it->second;
    }
    throw KeyNotFoundException("The given key was not present in the dictionary.");
  }
  // False, and value set to TValue{}, when the key is absent.
  bool TryGetValue(const TKey& key, TValue& value) const {
    if (map_) {
      auto it = map_->find(key);
      if (it != map_->end()) {
        value = it->second;
        return true;
      }
    }
    value = TValue{};
    return false;
  }
  bool ContainsKey(const TKey& key) const { return map_ && map_->find(key) != map_->end(); }
  // The key is present with an equal value.
  bool Contains(const Pair& pair) const {
    if (!map_) return false;
    auto it = map_->find(pair.first);
    return it != map_->end() && it->second == pair.second;
  }
  std::vector<TKey> Keys() {
    std::vector<TKey> keys;
    keys.reserve(LazyDictionary().size());
    for (const auto& [k, v] : *map_) keys.push_back(k);
    return keys;
  }
  std::vector<TValue> Values() {
    std::vector<TValue> values;
    values.reserve(LazyDictionary().size());
    for (const auto& [k, v] : *map_) values.push_back(v);
    return values;
  }
  // Copies the pairs into `array` from `index` on; std::out_of_range when they do not fit.
  void CopyTo(std::vector<Pair>& array, std::size_t index) const {
    if (!map_) return;
    if (index > array.size() || array.size() - index < map_->size()) {
      throw std::out_of_range("Destination array is not long enough to copy all the items in the collection.");
    }
    for (const auto& [k, v] : *map_) array[index++] = Pair(k, v);
  }
  // Enumerates the pairs (makes the map).
  typename Map::const_iterator begin() { return LazyDictionary().cbegin(); }
  typename Map::const_iterator end() { return LazyDictionary().cend(); }

  // ---- Writes ----
  // The indexer write: an absent key is added; a present one is replaced,
  // told as the removal of the old pair and the addition of the new one.
  void Set(const TKey& key, TValue value) {
    auto& map = LazyDictionary();
    auto it = map.find(key);
    if (it == map.end()) {
      map.emplace(key, value);
      this->OnElementAdded(Pair(key, std::move(value)));
      return;
    }
    Pair old(key, std::move(it->second));
    it->second = value;
    this->OnElementRemoved(old);
    this->OnElementAdded(Pair(key, std::move(value)));
  }
  // Throws ArgumentException, changing nothing, when the key is present.
  void Add(const TKey& key, TValue value) {
    auto& map = LazyDictionary();
    if (map.find(key) != map.end()) throw ArgumentException("An item with the same key has already been added.");
    map.emplace(key, value);
    this->OnElementAdded(Pair(key, std::move(value)));
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  bool Remove(const TKey& key) {
    if (!map_) return false;
    auto it = map_->find(key);
    if (it == map_->end()) return false;
    Pair removed(it->first, std::move(it->second));
    map_->erase(it);
    this->OnElementRemoved(removed);
    return true;
  }
  // Removes the key only when its value equals pair.second.
  bool Remove(const Pair& pair) {
    if (!map_) return false;
    auto it = map_->find(pair.first);
    if (it == map_->end() || !(it->second == pair.second)) return false;
    Pair removed(it->first, std::move(it->second));
    map_->erase(it);
    this->OnElementRemoved(removed);
    return true;
  }
  void Clear() { Clear(false); }
  // Empties the map. Unless silently, and when removed handlers are attached,
  // each former pair is then told as removed (the map already empty); otherwise
  // nothing is told and DataVersion stays.
  void Clear(bool silently) {
    if (!map_ || map_->empty()) return;
    if (silently || !this->HasRemovedEvent()) {
      map_->clear();
      return;
    }
    std::vector<Pair> removed(map_->begin(), map_->end());
    map_->clear();
    for (const Pair& pair : removed) this->OnElementRemoved(pair);
  }

 private:
  Map& LazyDictionary() {
    if (!map_) map_ = std::make_unique<Map>();
    return *map_;
  }

  std::unique_ptr<Map> map_;
};

}  // namespace core
