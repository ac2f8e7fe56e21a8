// The hero awakening levels (HeroAwake rows by Level; registered as Tables::HeroAwake), with the
// highest level open in the player's season.
//
//   config::HeroAwakeTable::Instance().SetMaxAwake(season);   // also run by the player profile
//   std::int32_t top = table.MaxAwake;
#pragma once

#include <cstdint>

#include "config/HeroAwake.h"
#include "config/gen/HeroAwakeTableGen.h"

namespace config {

class HeroAwakeTable : public HeroAwakeTableGen {
 public:
  std::int32_t MaxAwake = 0;
  // The Level of the last row whose Season is not above `curSeasonId` (0 when none); nothing
  // for an empty table.
  void SetMaxAwake(std::int32_t curSeasonId);

 protected:
  void OnLoaded() override;
};

}  // namespace config
