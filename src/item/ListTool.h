// Small list utilities that many features share: flat (id, count) lists of table cells
// turned into item values, repeated ids merged, an accumulated cost tested against what
// the player owns, small numbers in Chinese numerals, and generic list and map
// operations (keys, counting, finding, ordering a map by its entries, grouping a list
// into four ordered classes). Maps here enumerate in insertion order: OrderedMap is a
// list of (key, value) entries with unique keys.
//
//   auto rewards = item::ListTool::GetRemovalItemList(row->Award);   // each id once, counts summed
//   std::string ten = item::ListTool::NumberToChinese(10);            // "十"
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "item/ItemWrapInfo.h"

namespace core {
class GameAgentBase;
}

namespace item {

template <class K, class V>
using OrderedMap = std::vector<std::pair<K, V>>;

class ListTool {
 public:
  // The class of an element for SortFirstMiddeDown: -1, 0, 1 or 2 (any other value drops it).
  template <class T>
  using Compare = std::function<int(const T&)>;

  // One item value per (id, count) pair, in order; a trailing odd element is ignored.
  // Zero counts and repeated ids stay as they are.
  static std::vector<ItemWrapInfo> GetItemList(const std::vector<std::int32_t>& itemValue);
  // The same for 64-bit values: the id is the element's low 32 bits, the count 64-bit.
  static std::vector<ItemWrapInfo> GetItemList(const std::vector<std::int64_t>& itemValue);
  // Each id once, in the order of its first pair, with its counts summed; pairs of count 0 are skipped.
  static std::vector<ItemWrapInfo> GetRemovalItemList(const std::vector<std::int32_t>& itemValue);

  // Adds the non-zero pairs of addOne to needItems (the caller's map keeps the sums) and tells
  // whether the player owns at least every summed amount (true for an empty map).
  static bool CheckCanUp(core::GameAgentBase& agent, OrderedMap<std::int32_t, std::int64_t>& needItems,
                         const std::vector<std::int32_t>& addOne);

  // 0 to 99 in Chinese numerals (10 "十", 15 "十五", 40 "四十"); the empty text for any other number.
  static std::string NumberToChinese(int number);

  // The keys in the map's order; nothing for no map.
  template <class K, class V>
  static std::optional<std::vector<K>> GetKeys(const OrderedMap<K, V>* datas) {
    if (!datas) return std::nullopt;
    std::vector<K> keys;
    keys.reserve(datas->size());
    for (const auto& entry : *datas) keys.push_back(entry.first);
    return keys;
  }

  template <class T, class Pred>
  static int ListCount(const std::vector<T>& datas, Pred&& match) {
    int count = 0;
    for (std::size_t i = 0; i < datas.size(); ++i) count += match(datas[i]) ? 1 : 0;
    return count;
  }

  // The first element that matches; the type's default when none.
  template <class T, class Pred>
  static T ListFind(const std::vector<T>& datas, Pred&& match) {
    for (std::size_t i = 0; i < datas.size(); ++i) {
      if (match(datas[i])) return datas[i];
    }
    return T{};
  }

  // A new map with the same entries, enumerating in the order of CompareTo (negative: a
  // before b); entries that compare equal may come in any order.
  template <class K, class V, class Cmp>
  static OrderedMap<K, V> Sort(const OrderedMap<K, V>& datas, Cmp&& CompareTo) {
    OrderedMap<K, V> sorted = datas;
    std::sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) { return CompareTo(a, b) < 0; });
    return sorted;
  }

  // The elements of class -1, then 0, then 1, then 2, each group in input order.
  template <class T>
  static std::vector<T> SortFirstMiddeDown(const std::vector<T>& datas, const Compare<T>& compare) {
    std::vector<std::size_t> groups[4];
    for (std::size_t i = 0; i < datas.size(); ++i) {
      const int c = compare(datas[i]);
      if (c >= -1 && c <= 2) groups[c + 1].push_back(i);
    }
    std::vector<T> out;
    out.reserve(datas.size());
    for (const auto& group : groups) {
      for (std::size_t i : group) out.push_back(datas[i]);
    }
    return out;
  }
};

}  // namespace item
