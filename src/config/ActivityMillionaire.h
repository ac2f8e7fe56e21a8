// One cell of the dice-board activity (ActivityMillionaire rows by ID, nested in ActivitySeason):
// its award list per quality (1 to 4; quality 0 has none) and the experience to raise a quality.
//
//   std::int32_t num = 0;
//   std::int32_t item = cell->GetShowItemID(2, num);   // 0 (and num 0) when quality 2 has no award
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "config/gen/ActivityMillionaireGen.h"

namespace config {

class ActivityMillionaire : public ActivityMillionaireGen {
 public:
  // [none, Awards, Awards2, Awards3, Awards4], by quality.
  std::array<const std::vector<std::int32_t>*, 5> QualityAwards() const {
    return {nullptr, &Awards, &Awards2, &Awards3, &Awards4};
  }
  // The first entry of the quality's award list, with `num` set to its second (0 when missing);
  // 0 with `num` 0 for a quality outside 0 to 4 or without awards.
  std::int32_t GetShowItemID(std::int32_t quality, std::int32_t& num) const;
  // The experience of the first (quality, experience) pair of QualityUpgrade for `quality`; 0 when
  // none matches or the list does not hold whole pairs.
  std::int32_t GetUpgradeExp(std::int32_t quality) const;
};

}  // namespace config
