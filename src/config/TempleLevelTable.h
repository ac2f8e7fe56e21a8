// The temple towers' floors (TempleLevel rows by ID, block form; registered as
// Tables::TempleLevel), found by race and level, by race and season and by race and stage through
// the stored keys (race << 16) ^ value.
//
//   const config::TempleLevel* floor = config::TempleLevelTable::Instance().GetLevel(race, 12);
//
// A repeated race-level pair fails the table's build (std::runtime_error).
#pragma once

#include <cstdint>

#include "config/TempleLevel.h"
#include "config/gen/TempleLevelTableGen.h"

namespace config {

class TempleLevelTable : public TempleLevelTableGen {
 public:
  static std::int32_t CustomHashCode(std::int32_t value1, std::int32_t value2) {
    return value2 ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(value1) << 16);
  }
  const TempleLevel* GetLevel(std::int32_t race, std::int32_t level) const;
  // The highest Level of the race's season entries whose Season is not above `seasonID`; 0 when none.
  std::int32_t GetSeasonMaxLevel(std::int32_t type, std::int32_t seasonID) const;
  const TempleLevel* GetProbabilityStage(std::int32_t race, std::int32_t stage) const;
  // That row's Level; 1 when there is none.
  std::int32_t GetProbabilityStageLevel(std::int32_t race, std::int32_t stage) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
