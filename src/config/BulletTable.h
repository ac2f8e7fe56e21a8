// The bullets of the real-time battle (Bullet rows by ID, block form; registered as Tables::Bullet),
// with the stored index of the bullets each skill brings.
//
//   if (auto bullets = config::BulletTable::Instance().GetSkillLink(3001)) for (const config::Bullet* b : *bullets) { ... }
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/Bullet.h"
#include "config/gen/BulletTableGen.h"

namespace config {

class BulletTable : public BulletTableGen {
 public:
  // The rows that list `SkillId` in their LinkSkills, in table order; nullopt when none do.
  std::optional<std::vector<const Bullet*>> GetSkillLink(std::int32_t SkillId) const;
  const data::SMultiDictionary<std::int32_t, Bullet, std::int32_t>& GetSkillLinkInfo() const { return SkillLinkInfo; }

 protected:
  void OnLoaded() override;
};

}  // namespace config
