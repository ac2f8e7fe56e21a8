// One spawn step of a battle map's enemy waves (MapWave rows by ID, nested in each Map row),
// with the running sums of its spawn weights for a weighted pick.
//
//   const auto& sums = wave.CalCulWeightList();   // weights 5, 3, 2 -> 5, 8, 10
//   pick the first entry above rand(0, sums.back())
#pragma once

#include <cstdint>
#include <vector>

#include "config/gen/MapWaveGen.h"

namespace config {

class MapWave : public MapWaveGen {
 public:
  const std::vector<std::int32_t>& CalCulWeightList() const;

 private:
  mutable std::vector<std::int32_t> _calCulWeightList;
};

}  // namespace config
