// One item and its count as a value, and the reading of item lists in table columns:
// consecutive pairs of item id and count (an odd last id gets count 0).
//
//   std::vector<config::ItemEntity> cost = config::ParseItemEntityArray(row.Need);   // [2, 300] -> {2, 300}
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace config {

struct ItemEntity {
  std::int32_t id = 0;
  std::int32_t count = 0;

  bool operator==(const ItemEntity&) const = default;
};

inline std::vector<ItemEntity> ParseItemEntityArray(std::span<const std::int32_t> list) {
  std::vector<ItemEntity> out;
  out.reserve((list.size() + 1) / 2);
  for (std::size_t i = 0; i < list.size(); i += 2) {
    out.push_back({list[i], i + 1 < list.size() ? list[i + 1] : 0});
  }
  return out;
}

}  // namespace config
