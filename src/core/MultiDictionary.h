// A map from a key to a list of values. It is the standard hash map of key to
// vector, with add, add-if-absent and remove of single values on top. A key whose
// list has become empty stays in the map.
//
//   core::MultiDictionary<int, std::string> byUnit;
//   byUnit.Add(3, "idle");
//   byUnit.AddUnique(3, "idle");   // still one "idle"
//   byUnit.Remove(3, "idle");      // true; key 3 stays, with an empty list
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/IListUtils.h"

namespace core {

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class MultiDictionary : public std::unordered_map<TKey, std::vector<TValue>, Hash, KeyEqual> {
 public:
  using Base = std::unordered_map<TKey, std::vector<TValue>, Hash, KeyEqual>;

  MultiDictionary() = default;
  explicit MultiDictionary(std::size_t capacity) { this->reserve(capacity); }

  // Appends `value` to the key's list, creating the list when the key is absent.
  // Duplicates are kept.
  void Add(const TKey& key, const TValue& value) { (*this)[key].push_back(value); }

  // Creates the key's list when absent, then appends `value` only if no element is
  // equal to it under `comparer` (== by default). The list is created even when the
  // value is not appended.
  template <class Comparer = std::equal_to<>>
  void AddUnique(const TKey& key, const TValue& value, Comparer comparer = {}) {
    IListUtils::AddUnique((*this)[key], value, comparer);
  }

  // Removes the first element of the key's list equal to `value`. False when the
  // key is absent or holds no such value; the list stays even when emptied.
  bool Remove(const TKey& key, const TValue& value) {
    const auto it = this->find(key);
    if (it == this->end()) return false;
    auto& list = it->second;
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
  }
};

}  // namespace core
