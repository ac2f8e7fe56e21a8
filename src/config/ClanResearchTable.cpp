/*
 * Builds all the indexes in one pass over the rows at load; the getters are then plain hash
 * lookups. The index by level holds pointers into _data, so it must not outlive the rows. Its key
 * is ID * 1000 + Level, 201003 for item 201 at level 3, so a level of 1000 or more would run into
 * the next ID's keys.
 */
#include "config/ClanResearchTable.h"

#include <algorithm>

#include "config/RepeatedKeyError.h"

namespace config {

const ClanResearch* ClanResearchTable::GetItem(std::int32_t id, std::int32_t level) const {
  auto it = _lookup2.find(CombineKey2(id, level));
  return it == _lookup2.end() ? nullptr : it->second;
}

const std::vector<std::int32_t>* ClanResearchTable::GetIdsByFloor(std::int32_t label, std::int32_t line) const {
  auto it = _floor2Id.find(config::CombineKey(label, line, 1000));
  return it == _floor2Id.end() ? nullptr : &it->second;
}

std::int32_t ClanResearchTable::GetMaxCount(std::int32_t label) const {
  auto it = _maxCount.find(label);
  return it == _maxCount.end() ? 0 : it->second;
}

std::int32_t ClanResearchTable::MaxLevel(std::int32_t id) const {
  auto it = _talentMaxLevel.find(id);
  return it == _talentMaxLevel.end() ? 0 : it->second;
}

void ClanResearchTable::Unload() {
  // The row pointers go with the rows; the highest levels and the id list stay as the load left them.
  _lookup2.clear();
  _maxCount.clear();
  _floor2Id.clear();
  ClanResearchTableGen::Unload();
}

void ClanResearchTable::OnLoaded() {
  ClanResearchTableGen::OnLoaded();
  _lookup2.clear();
  _maxCount.clear();
  _floor2Id.clear();
  _talentMaxLevel.clear();
  _talentIds.clear();
  for (const ClanResearch& row : _data) {
    const std::int32_t label = static_cast<std::int32_t>(row.Label);
    // emplace refuses an existing key, so a repeated (ID, Level) stops the load instead of
    // silently hiding a row.
    if (!_lookup2.emplace(CombineKey2(row.ID, row.Level), &row).second) {
      ThrowRepeatedKey("ClanResearchTable", "ID * 1000 + Level", CombineKey2(row.ID, row.Level));
    }
    auto [line, newLabel] = _maxCount.emplace(label, row.Line);
    // For a known label emplace kept the earlier value, so the higher line is taken here.
    if (!newLabel) line->second = std::max(line->second, row.Line);
    auto [level, newId] = _talentMaxLevel.emplace(row.ID, row.Level);
    if (!newId) level->second = std::max(level->second, row.Level);
    std::vector<std::int32_t>& floor = _floor2Id[config::CombineKey(label, row.Line, 1000)];
    // An item has one row per level, so its id recurs; the search keeps it once, in first-seen
    // order.
    if (std::ranges::find(floor, row.ID) == floor.end()) floor.push_back(row.ID);
    if (std::ranges::find(_talentIds, row.ID) == _talentIds.end()) _talentIds.push_back(row.ID);
  }
}

}  // namespace config
