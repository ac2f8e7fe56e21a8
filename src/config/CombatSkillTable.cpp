/*
 * Finds a skill's star upgrades by scanning the whole table on each call; the skill's own row is
 * skipped, even if its BaseID names itself.
 */
#include "config/CombatSkillTable.h"

namespace config {

std::vector<std::int32_t> CombatSkillTable::GetStarSkill(std::int32_t skillId) const {
  std::vector<std::int32_t> result;
  const CombatSkill* skill = Get(skillId);
  if (skill == nullptr) return result;
  for (const CombatSkill& row : _data) {
    if (row.ID == skillId || row.UnlockStar < 1) continue;
    if (row.HeroID == skill->HeroID && row.BaseID == skillId) result.push_back(row.ID);
  }
  return result;
}

}  // namespace config
