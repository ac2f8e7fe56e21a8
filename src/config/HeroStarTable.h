// The hero stars (HeroStar rows, several per Star; registered as Tables::HeroStar), with the
// highest star open in the player's season.
//
//   config::HeroStarTable::Instance().SetMaxStar(season);   // also run by the player profile
#pragma once

#include <cstdint>

#include "config/HeroStar.h"
#include "config/gen/HeroStarTableGen.h"

namespace config {

class HeroStarTable : public HeroStarTableGen {
 public:
  std::int32_t MaxStar = 0;
  // The Star of the last row whose Season is not above `curSeasonId`, the last row's Star when
  // none; nothing for an empty table.
  void SetMaxStar(std::int32_t curSeasonId);

 protected:
  void OnLoaded() override;
};

}  // namespace config
