/*
 * Answers which skills belong to a hero and which of those are shown under a given skill. Loading
 * fills the hero index, which GetHeroSkills reads. The two id lists first look up the skill's own
 * row to learn its hero, then filter that hero's skills in table order.
 */
#include "config/SkillTable.h"

#include <algorithm>
#include <unordered_map>

namespace config {

std::optional<std::vector<const Skill*>> SkillTable::GetHeroSkills(std::int32_t heroID) const {
  return HeroID2SkillIDs.GetValues(*this, heroID);
}

std::vector<std::int32_t> SkillTable::GetStarSkill(std::int32_t skillId) const {
  std::vector<std::int32_t> result;
  const Skill* skill = Get(skillId);
  if (skill == nullptr) return result;
  const auto skills = GetHeroSkills(skill->HeroID);
  if (!skills) return result;
  for (const Skill* row : *skills) {
    if (row == nullptr || row->ID == skillId || row->UnlockStar < 1) continue;
    if (row->ShowGroup == skillId) result.push_back(row->ID);
  }
  return result;
}

std::vector<std::int32_t> SkillTable::GetUpgradeSkill(std::int32_t skillId) const {
  std::vector<std::int32_t> result;
  const Skill* skill = Get(skillId);
  if (skill == nullptr) return result;
  const auto skills = GetHeroSkills(skill->HeroID);
  if (!skills) return result;
  std::unordered_map<std::int32_t, std::size_t> upgrades;
  for (const Skill* row : *skills) {
    if (row == nullptr || row->ShowGroup != skillId || row->ID == skillId) continue;
    if (row->UnlockStar < 1) {
      result.push_back(row->ID);
      continue;
    }
    const auto base = std::ranges::find(result, row->BaseID);
    if (base == result.end()) continue;
    // The upgrade goes behind its base and the upgrades already placed there. With 100, 101, 110
    // listed, 102 is the second upgrade of 100, so it lands at 0 + 2, before 110.
    const std::size_t at = static_cast<std::size_t>(base - result.begin()) + ++upgrades[row->BaseID];
    if (at < result.size()) {
      result.insert(result.begin() + static_cast<std::ptrdiff_t>(at), row->ID);
    } else {
      result.push_back(row->ID);
    }
  }
  return result;
}

void SkillTable::OnLoaded() {
  SkillTableGen::OnLoaded();
  HeroID2SkillIDs.clear();
  for (const Skill& row : _data) {
    // Rows with a HeroID below 1 stay out of the index, so GetStarSkill and GetUpgradeSkill return
    // empty lists for them.
    if (row.HeroID >= 1) HeroID2SkillIDs.Add(row.HeroID, row);
  }
}

}  // namespace config
