/*
 * Derives lookups from the talent rows in one pass after each load: the highest line and first
 * talent per label, the top level per talent, and the talents on each line of a label. The getters
 * only read these maps, so they answer 0 or null until a load has filled them.
 */
#include "config/TalentTable.h"

#include <algorithm>

namespace config {

namespace detail_TalentTable {

std::int32_t FloorKey(std::int32_t label, std::int32_t line) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(label) * 1000u + static_cast<std::uint32_t>(line));
}

std::int32_t ValueOr0(const std::unordered_map<std::int32_t, std::int32_t>& map, std::int32_t key) {
  const auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

}  // namespace detail_TalentTable

const std::vector<std::int32_t>* TalentTable::GetIdsByFloor(std::int32_t label, std::int32_t line) const {
  const auto it = _floor2Id.find(detail_TalentTable::FloorKey(label, line));
  return it == _floor2Id.end() ? nullptr : &it->second;
}

std::int32_t TalentTable::GetMaxCount(std::int32_t label) const { return detail_TalentTable::ValueOr0(_maxCount, label); }
std::int32_t TalentTable::MaxLevel(std::int32_t id) const { return detail_TalentTable::ValueOr0(_talentMaxLevel, id); }
std::int32_t TalentTable::GetDefaultId(std::int32_t label) const { return detail_TalentTable::ValueOr0(defaultId, label); }

void TalentTable::Unload() {
  _maxCount.clear();
  _floor2Id.clear();
  TalentTableGen::Unload();
}

void TalentTable::OnLoaded() {
  TalentTableGen::OnLoaded();
  _maxCount.clear();
  _floor2Id.clear();
  _talentMaxLevel.clear();
  _talentIds.clear();
  defaultId.clear();
  for (const Talent& row : _data) {
    const auto label = static_cast<std::int32_t>(row.Label);
    auto [line, newLabel] = _maxCount.try_emplace(label, row.Line);
    if (!newLabel && line->second < row.Line) line->second = row.Line;
    auto [level, newId] = _talentMaxLevel.try_emplace(row.ID, row.Level);
    if (!newId && level->second < row.Level) level->second = row.Level;
    _floor2Id.AddUnique(detail_TalentTable::FloorKey(label, row.Line), row,
                        [](std::int32_t a, std::int32_t b) { return a == b; });
    if (std::ranges::find(_talentIds, row.ID) == _talentIds.end()) _talentIds.push_back(row.ID);
    // An existing entry is kept, so the label's first row in table order supplies the default.
    defaultId.try_emplace(label, row.ID);
  }
}

}  // namespace config
