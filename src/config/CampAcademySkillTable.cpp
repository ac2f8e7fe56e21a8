/*
 * Builds the research tree's indexes in one pass over the skill-level rows, so that lookups need
 * no scan of the rows. The indexes are cleared and refilled together, because GetGroupList joins
 * three of them: the label's group, its first skill and that skill's place among the talent ids.
 */
#include "config/CampAcademySkillTable.h"

#include <algorithm>

#include "config/RepeatedKeyError.h"

namespace config {

namespace detail_CampAcademySkillTable {
template <class Map, class Key>
std::int32_t ValueOr(const Map& map, const Key& key, std::int32_t fallback) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}
}  // namespace detail_CampAcademySkillTable

const std::vector<std::int32_t>* CampAcademySkillTable::GetIdsByFloor(std::int32_t label, std::int32_t line) const {
  auto it = _floor2Id.find(config::CombineKey(label, line, 1000));
  return it == _floor2Id.end() ? nullptr : &it->second;
}

std::int32_t CampAcademySkillTable::GetMaxCount(std::int32_t label) const {
  return detail_CampAcademySkillTable::ValueOr(_maxCount, label, 0);
}

std::int32_t CampAcademySkillTable::MaxLevel(std::int32_t id) const {
  return detail_CampAcademySkillTable::ValueOr(_talentMaxLevel, id, 0);
}

std::int32_t CampAcademySkillTable::GetDefaultId(std::int32_t label) const {
  return detail_CampAcademySkillTable::ValueOr(defaultId, label, 0);
}

std::int32_t CampAcademySkillTable::GetCommandValue(std::int32_t id, std::int32_t level) const {
  return detail_CampAcademySkillTable::ValueOr(idWithCommandValue, CombineKey2(id, level), 0);
}

std::int32_t CampAcademySkillTable::GetGroupByLabel(pbproto::AcademySkillLabelType label) const {
  return detail_CampAcademySkillTable::ValueOr(labelWithGroup, label, 1);
}

std::int32_t CampAcademySkillTable::GetLabelCount(pbproto::AcademySkillLabelType label) const {
  return detail_CampAcademySkillTable::ValueOr(labelWithCount, label, 1);
}

std::vector<pbproto::AcademySkillLabelType> CampAcademySkillTable::GetGroupList(std::int32_t group) const {
  // The stored maps keep no order, so the labels come from defaultId's first rows: the label of
  // each tab's first skill, ordered by where that skill first appears among the talent ids.
  std::vector<std::pair<std::size_t, pbproto::AcademySkillLabelType>> found;
  for (const auto& [label, labelGroup] : labelWithGroup) {
    if (labelGroup != group) continue;
    const std::int32_t first = GetDefaultId(static_cast<std::int32_t>(label));
    // The index in _talentIds stands for table order. If labels 2 and 5 start with skills 501 and
    // 701 at indexes 0 and 3, label 2 comes first.
    auto pos = std::ranges::find(_talentIds, first);
    found.emplace_back(static_cast<std::size_t>(pos - _talentIds.begin()), label);
  }
  // Labels that share a first skill tie on position; comparing their numeric values then keeps the
  // result independent of map iteration order.
  std::ranges::sort(found, [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : static_cast<std::int32_t>(a.second) < static_cast<std::int32_t>(b.second);
  });
  std::vector<pbproto::AcademySkillLabelType> out;
  out.reserve(found.size());
  for (const auto& entry : found) out.push_back(entry.second);
  return out;
}

void CampAcademySkillTable::OnLoaded() {
  CampAcademySkillTableGen::OnLoaded();
  _maxCount.clear();
  idWithCommandValue.clear();
  _floor2Id.clear();
  _talentMaxLevel.clear();
  _talentIds.clear();
  defaultId.clear();
  labelWithGroup.clear();
  labelWithCount.clear();
  for (const CampAcademySkill& row : _data) {
    const std::int32_t label = static_cast<std::int32_t>(row.Label);
    // A failed emplace means this ID and level pair was already seen, and the throw abandons the
    // load.
    if (!idWithCommandValue.emplace(CombineKey2(row.ID, row.Level), row.CommandValue).second) {
      ThrowRepeatedKey("CampAcademySkillTable", "ID * 1000 + Level", CombineKey2(row.ID, row.Level));
    }
    auto [line, newLabel] = _maxCount.emplace(label, row.Line);
    if (!newLabel) line->second = std::max(line->second, row.Line);
    // emplace leaves an existing entry alone, so a label's first row fixes both its group and,
    // below, its default skill.
    labelWithGroup.emplace(row.Label, row.Group);
    defaultId.emplace(label, row.ID);
    ++labelWithCount.try_emplace(row.Label, 0).first->second;
    auto [level, newId] = _talentMaxLevel.emplace(row.ID, row.Level);
    if (!newId) level->second = std::max(level->second, row.Level);
    // A skill has a row per level, so a plain add would repeat its id on the same line.
    _floor2Id.AddUnique(config::CombineKey(label, row.Line, 1000), row, [](std::int32_t a, std::int32_t b) { return a == b; });
    if (std::ranges::find(_talentIds, row.ID) == _talentIds.end()) _talentIds.push_back(row.ID);
  }
}

}  // namespace config
