// The camp's city levels (CampCityLevel rows by Level, block form; registered as
// Tables::CampCityLevel), with the highest level of each season stored in the file.
//
//   std::int32_t cap = config::CampCityLevelTable::Instance().GetSeasonMaxLevel(season);
#pragma once

#include <cstdint>

#include "config/gen/CampCityLevelTableGen.h"

namespace config {

class CampCityLevelTable : public CampCityLevelTableGen {
 public:
  // The season's highest level when the season is known and above 0; otherwise MaxCityLevel.
  std::int32_t GetSeasonMaxLevel(std::int32_t seasonID) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
