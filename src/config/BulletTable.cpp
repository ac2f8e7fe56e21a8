/*
 * Indexes bullets by the skills they list once the rows are loaded; a bullet listing several
 * skills is filed under each.
 */
#include "config/BulletTable.h"

namespace config {

std::optional<std::vector<const Bullet*>> BulletTable::GetSkillLink(std::int32_t SkillId) const {
  return SkillLinkInfo.GetValues(*this, SkillId);
}

void BulletTable::OnLoaded() {
  BulletTableGen::OnLoaded();
  SkillLinkInfo.clear();
  for (const Bullet& row : _data) {
    for (std::int32_t skill : row.LinkSkills) SkillLinkInfo.Add(skill, row);
  }
}

}  // namespace config
