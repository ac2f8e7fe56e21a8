// The clan research tree (ClanResearch rows, one per level of a research item, by ID;
// registered as Tables::ClanResearch): rows by (ID, Level), tree rows by (Label, Line), the
// highest line of each tab and the highest level of each item.
//
//   const config::ClanResearch* r = config::ClanResearchTable::Instance().GetItem(201, 3);
//   const std::vector<std::int32_t>* row = config::ClanResearchTable::Instance().GetIdsByFloor(1, 2);
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/KeyCombine.h"
#include "config/gen/ClanResearchTableGen.h"

namespace config {

class ClanResearchTable : public ClanResearchTableGen {
 public:
  static std::int32_t CombineKey2(std::int32_t id, std::int32_t level) { return config::CombineKey(id, level, 1000); }

  const std::vector<std::int32_t>& TalentIds() const { return _talentIds; }
  const ClanResearch* GetItem(std::int32_t id, std::int32_t level) const;
  // The distinct research ids on tree row `line` of tab `label`; null when none.
  const std::vector<std::int32_t>* GetIdsByFloor(std::int32_t label, std::int32_t line) const;
  // 0 for a label without rows.
  std::int32_t GetMaxCount(std::int32_t label) const;
  // 0 for an id without rows.
  std::int32_t MaxLevel(std::int32_t id) const;

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, const ClanResearch*> _lookup2;
  std::unordered_map<std::int32_t, std::int32_t> _maxCount;
  std::unordered_map<std::int32_t, std::int32_t> _talentMaxLevel;
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> _floor2Id;
  std::vector<std::int32_t> _talentIds;
};

}  // namespace config
