// A skill of heroes, enemies, pets and the wall (Skill rows by ID, block form), with its tag bit
// set computed on first use and the per-battle copy whose lists the battle may change.
//
//   config::Skill mine = config::SkillTable::Instance().Get(1001)->Clone();
//   mine.MergeTagList({config::SkillTag::Air});   // kind tags (1 to 16) are not merged
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/IProcessConfig.h"
#include "config/SkillTag.h"
#include "config/gen/SkillGen.h"

namespace config {

class Skill : public SkillGen {
 public:
  // Filled and read by the battle rules only.
  mutable ProcessConfigSlot ConfigIns;

  // The OR of TagList, computed once.
  SkillTag Tags() const;
  // The skill group the skill is shown under.
  std::int32_t MainSkillId() const { return ShowGroup; }

  // A copy with its own Bullets, BuffList and GlobalCanvas.
  Skill Clone() const;
  // ORs the entries above 16 of `tagList` into Tags for good: apply it to copies.
  void MergeTagList(const std::vector<SkillTag>& tagList);
  // `tag` with the config's tags above the five kind bits added.
  static std::int32_t MergeTagList(std::int32_t tag, const Skill& config);

 private:
  mutable std::optional<SkillTag> tags_;
};

}  // namespace config
