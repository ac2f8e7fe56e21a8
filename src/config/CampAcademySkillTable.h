// The war college's research tree (CampAcademySkill rows, one per level of a skill, by ID; block
// form; registered as Tables::CampAcademySkill), with the tree's indexes stored in the file:
// tabs (labels), tree rows (lines), highest levels and command values.
//
//   const config::CampAcademySkillTable& tree = config::CampAcademySkillTable::Instance();
//   const std::vector<std::int32_t>* row = tree.GetIdsByFloor(2, 3);   // skill ids of tab 2, line 3
//   std::int32_t top = tree.MaxLevel(501);                            // 0 when unknown
#pragma once

#include <cstdint>
#include <vector>

#include "config/KeyCombine.h"
#include "config/gen/CampAcademySkillTableGen.h"

namespace config {

class CampAcademySkillTable : public CampAcademySkillTableGen {
 public:
  static std::int32_t CombineKey2(std::int32_t id, std::int32_t level) { return config::CombineKey(id, level, 1000); }

  const std::vector<std::int32_t>& TalentIds() const { return _talentIds; }
  // The distinct skill ids on tree row `line` of tab `label`; null when none.
  const std::vector<std::int32_t>* GetIdsByFloor(std::int32_t label, std::int32_t line) const;
  // These answer 0 for a key without rows.
  std::int32_t GetMaxCount(std::int32_t label) const;
  std::int32_t MaxLevel(std::int32_t id) const;
  std::int32_t GetDefaultId(std::int32_t label) const;
  std::int32_t GetCommandValue(std::int32_t id, std::int32_t level) const;
  // These answer 1 for a label without rows.
  std::int32_t GetGroupByLabel(pbproto::AcademySkillLabelType label) const;
  std::int32_t GetLabelCount(pbproto::AcademySkillLabelType label) const;
  // Every label of group `group`, in the order the labels first appear in the table.
  std::vector<pbproto::AcademySkillLabelType> GetGroupList(std::int32_t group) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
