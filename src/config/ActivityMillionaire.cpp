/*
 * Reads a cell's flat award and upgrade lists by quality, answering 0 rather than failing when the
 * wanted entry is not there.
 */
#include "config/ActivityMillionaire.h"

namespace config {

std::int32_t ActivityMillionaire::GetShowItemID(std::int32_t quality, std::int32_t& num) const {
  num = 0;
  if (quality < 0 || quality > 4) return 0;
  const std::vector<std::int32_t>* awards = QualityAwards()[static_cast<std::size_t>(quality)];
  if (awards == nullptr || awards->empty()) return 0;
  num = awards->size() > 1 ? (*awards)[1] : 0;
  return (*awards)[0];
}

std::int32_t ActivityMillionaire::GetUpgradeExp(std::int32_t quality) const {
  if (QualityUpgrade.size() % 2 != 0) return 0;
  // With {1, 100, 2, 250}, quality 2 passes over the first pair and gives 250.
  for (std::size_t i = 0; i + 1 < QualityUpgrade.size(); i += 2) {
    if (QualityUpgrade[i] == quality) return QualityUpgrade[i + 1];
  }
  return 0;
}

}  // namespace config
