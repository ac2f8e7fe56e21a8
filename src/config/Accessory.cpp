#include "config/Accessory.h"

#include <vector>

#include "core/Log.h"

namespace config {

namespace detail_Accessory {
template <class V>
std::map<double, double> SumPairs(const std::vector<V>& list, std::int32_t id, const char* column) {
  std::map<double, double> out;
  if (list.size() % 2 != 0) {
    core::Log::Error("[Accessory] " + std::string(column) + " of row " + std::to_string(id) +
                     " holds an odd number of entries; the last one is ignored");
  }
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) out[static_cast<double>(list[i])] += static_cast<double>(list[i + 1]);
  return out;
}
}  // namespace detail_Accessory

std::map<double, double> Accessory::GetAttrBaseMaps() const {
  return detail_Accessory::SumPairs(BaseShowDesc, ID, "BaseShowDesc");
}

std::map<double, double> Accessory::GetAttrAdvanceMaps() const {
  return detail_Accessory::SumPairs(AdvanceShowDesc, ID, "AdvanceShowDesc");
}

}  // namespace config
