// Structured values from table cells: flat pair lists (id, count, id, count, ...)
// as item entities, points or int pairs, pair texts ("1;5|2;10") as maps, and
// ArrayUtil's reads that never fail on a short or missing list.
//
//   auto costs = widget::TableParseHelper::ParseItemEntityArray(row.Cost);
//   int second = widget::ArrayUtil::SafeGet(row.Params, 1, 0);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "config/ItemEntity.h"
#include "platform/engine/Vector.h"

namespace widget {

// The one item-and-count value of the tables.
using ItemEntity = config::ItemEntity;

class TableParseHelper {
 public:
  // One entity per pair; an odd list ends with a pair whose count is 0 (config::ParseItemEntityArray).
  static std::vector<ItemEntity> ParseItemEntityArray(std::span<const std::int32_t> ary);
  // (element 0, element 1), 0 for a missing element.
  static platform::Vector2 ParseVector2(std::span<const float> ary);
  static std::vector<platform::Vector2> ParseVector2Array(std::span<const float> ary);
  static std::vector<std::array<std::int32_t, 2>> Parse2DArray(std::span<const std::int32_t> ary);
  // "key;value|key;value": the first occurrence of a key wins; entries that are
  // not two decimal int32 fields are skipped with a log line.
  static std::map<std::int32_t, std::int32_t> StringToDictionary(std::string_view s);
};

class ArrayUtil {
 public:
  template <class T>
  static T SafeGet(std::span<const T> array, int index, T defaultValue) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return defaultValue;
    return array[static_cast<std::size_t>(index)];
  }
  template <class T>
  static T SafeGet(const std::vector<T>& array, int index, T defaultValue) {
    return SafeGet(std::span<const T>(array), index, std::move(defaultValue));
  }
  template <class T>
  static bool IsEmpty(std::span<const T> array) {
    return array.empty();
  }
  template <class T>
  static bool IsEmpty(const std::vector<T>& array) {
    return array.empty();
  }
};

}  // namespace widget
