/*
 * Folds flat lists of alternating types and values into one total per type; both getters run
 * through SumPairs, which hands each pair to AddAttr.
 */
#include "config/Accessory.h"

#include <algorithm>
#include <string>

#include "core/Log.h"

namespace config {

namespace detail_Accessory {
template <class V>
Accessory::AttrPairs SumPairs(const std::vector<V>& list, std::int32_t id, const char* column) {
  Accessory::AttrPairs out;
  if (list.size() % 2 != 0) {
    core::Log::Error("[Accessory] " + std::string(column) + " of row " + std::to_string(id) +
                     " holds an odd number of entries; the last one is ignored");
  }
  // Stops before a lone last entry: with five entries i takes 0 and 2, and index 4 is not read.
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    Accessory::AddAttr(out, static_cast<double>(list[i]), static_cast<double>(list[i + 1]));
  }
  return out;
}
}  // namespace detail_Accessory

void Accessory::AddAttr(AttrPairs& pairs, double type, double value) {
  // A linear search over a vector keeps the order of first appearance, which a hash map would
  // lose.
  auto it = std::find_if(pairs.begin(), pairs.end(), [type](const auto& p) { return p.first == type; });
  if (it == pairs.end()) {
    pairs.emplace_back(type, value);
  } else {
    it->second += value;
  }
}

Accessory::AttrPairs Accessory::GetAttrBaseMaps() const { return detail_Accessory::SumPairs(BaseShowDesc, ID, "BaseShowDesc"); }

Accessory::AttrPairs Accessory::GetAttrAdvanceMaps() const {
  return detail_Accessory::SumPairs(AdvanceShowDesc, ID, "AdvanceShowDesc");
}

}  // namespace config
