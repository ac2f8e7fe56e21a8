#include "config/MapWave.h"

namespace config {

const std::vector<std::int32_t>& MapWave::CalCulWeightList() const {
  if (_calCulWeightList.empty()) {
    _calCulWeightList.reserve(WeightList.size());
    std::int32_t sum = 0;
    // Wrapping sums, as the table's 32-bit arithmetic gives them, without signed overflow.
    for (std::int32_t w : WeightList) {
      sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(w));
      _calCulWeightList.push_back(sum);
    }
  }
  return _calCulWeightList;
}

}  // namespace config
