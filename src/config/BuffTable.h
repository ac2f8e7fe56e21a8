// The buffs of the real-time battle (Buff rows by ID, block form; registered as Tables::Buff),
// with the stored index of the buffs each skill brings.
//
//   if (auto buffs = config::BuffTable::Instance().GetSkillLink(3001)) for (const config::Buff* b : *buffs) { ... }
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/Buff.h"
#include "config/gen/BuffTableGen.h"

namespace config {

class BuffTable : public BuffTableGen {
 public:
  // The rows that list `SkillId` in their LinkSkills, in table order; nullopt when none do.
  std::optional<std::vector<const Buff*>> GetSkillLink(std::int32_t SkillId) const;
  const data::SMultiDictionary<std::int32_t, Buff, std::int32_t>& GetSkillLinkInfo() const { return SkillLinkInfo; }

 protected:
  void OnLoaded() override;
};

}  // namespace config
