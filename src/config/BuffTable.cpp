/*
 * Loading files each row under every skill in its LinkSkills; a lookup returns pointers to the
 * rows filed under one skill.
 */
#include "config/BuffTable.h"

namespace config {

std::optional<std::vector<const Buff*>> BuffTable::GetSkillLink(std::int32_t SkillId) const {
  return SkillLinkInfo.GetValues(*this, SkillId);
}

void BuffTable::OnLoaded() {
  BuffTableGen::OnLoaded();
  SkillLinkInfo.clear();
  for (const Buff& row : _data) {
    for (std::int32_t skill : row.LinkSkills) SkillLinkInfo.Add(skill, row);
  }
}

}  // namespace config
