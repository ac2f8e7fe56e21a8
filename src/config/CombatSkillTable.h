// The skills of replayed fights (CombatSkill rows by ID; registered as Tables::CombatSkill), with
// the star upgrades of a skill.
//
//   std::vector<std::int32_t> ups = config::CombatSkillTable::Instance().GetStarSkill(1001);
#pragma once

#include <cstdint>
#include <vector>

#include "config/CombatSkill.h"
#include "config/gen/CombatSkillTableGen.h"

namespace config {

class CombatSkillTable : public CombatSkillTableGen {
 public:
  // The rows of the same hero whose BaseID is `skillId` and UnlockStar 1 or more, in table
  // order; empty when `skillId` has no row.
  std::vector<std::int32_t> GetStarSkill(std::int32_t skillId) const;
};

}  // namespace config
