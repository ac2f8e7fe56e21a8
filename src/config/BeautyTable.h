// The companions (Beauty rows by ID, block form; registered as Tables::Beauty), with the list of
// every companion and the companion of each seven-day rank season stored in the file.
//
//   std::int32_t id = config::BeautyTable::Instance().GetSeaonRankBeautyId(season);   // 0 when none
#pragma once

#include <cstdint>
#include <vector>

#include "config/gen/BeautyTableGen.h"

namespace config {

class BeautyTable : public BeautyTableGen {
 public:
  const std::vector<std::int32_t>& GetAllBeautyIds() const { return AllBeautyIds; }
  // The first companion whose SevenRankSeason lists the season; 0 when none.
  std::int32_t GetSeaonRankBeautyId(std::int32_t seasonId) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
