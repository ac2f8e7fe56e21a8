// The skills (Skill rows by ID, block form; registered as Tables::Skill), with the stored index of
// each hero's skills and the star-upgrade lists of the hero screens.
//
//   if (auto skills = config::SkillTable::Instance().GetHeroSkills(7)) for (const config::Skill* s : *skills) { ... }
//   std::vector<std::int32_t> shown = table.GetUpgradeSkill(1001);   // base skills, each followed by its upgrades
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/Skill.h"
#include "config/gen/SkillTableGen.h"

namespace config {

class SkillTable : public SkillTableGen {
 public:
  // The hero's skills in table order; nullopt when the hero has none.
  std::optional<std::vector<const Skill*>> GetHeroSkills(std::int32_t heroID) const;
  // The hero's skills shown under `skillId` with UnlockStar 1 or more.
  std::vector<std::int32_t> GetStarSkill(std::int32_t skillId) const;
  // The skills shown under `skillId`: each base skill followed by its upgrades in the order met;
  // an upgrade met before its base is left out.
  std::vector<std::int32_t> GetUpgradeSkill(std::int32_t skillId) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
