/*
 * Indexes the floors by combined keys that map to row IDs, not row pointers, so each lookup goes
 * from key to ID and then through Get to the row. The season index keeps the highest floor of each
 * race and season, the stage index the lowest floor of each race and stage.
 */
#include "config/TempleLevelTable.h"

#include <stdexcept>
#include <string>

namespace config {

namespace detail_TempleLevelTable {

const TempleLevel* RowOf(const TempleLevelTable& table, const std::unordered_map<std::int32_t, std::int32_t>& map,
                         std::int32_t key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : table.Get(it->second);
}

}  // namespace detail_TempleLevelTable

const TempleLevel* TempleLevelTable::GetLevel(std::int32_t race, std::int32_t level) const {
  return detail_TempleLevelTable::RowOf(*this, _templeLevelTable, CustomHashCode(race, level));
}

std::int32_t TempleLevelTable::GetSeasonMaxLevel(std::int32_t type, std::int32_t seasonID) const {
  std::int32_t best = 0;
  // Walks the whole index and reads race and season from the rows, not the keys. With season tops
  // of 10, 20 and 30 for seasons 1 to 3, a seasonID of 2 gives 20.
  for (const auto& [key, id] : _seasonMaxLevel) {
    const TempleLevel* row = Get(id);
    if (row == nullptr || static_cast<std::int32_t>(row->TempleRace) != type || row->Season > seasonID) continue;
    if (row->Level > best) best = row->Level;
  }
  return best;
}

const TempleLevel* TempleLevelTable::GetProbabilityStage(std::int32_t race, std::int32_t stage) const {
  return detail_TempleLevelTable::RowOf(*this, _probabilityStage, CustomHashCode(race, stage));
}

std::int32_t TempleLevelTable::GetProbabilityStageLevel(std::int32_t race, std::int32_t stage) const {
  const TempleLevel* row = GetProbabilityStage(race, stage);
  return row == nullptr ? 1 : row->Level;
}

void TempleLevelTable::OnLoaded() {
  TempleLevelTableGen::OnLoaded();
  _templeLevelTable.clear();
  _seasonMaxLevel.clear();
  _probabilityStage.clear();
  for (const TempleLevel& row : _data) {
    const auto race = static_cast<std::int32_t>(row.TempleRace);
    // Race 2 with level 12 gives the key (2 << 16) ^ 12 = 131084. A second row with that key stops
    // the build at once, leaving later rows unindexed.
    if (!_templeLevelTable.emplace(CustomHashCode(race, row.Level), row.ID).second) {
      throw std::runtime_error("[TempleLevelTable] race " + std::to_string(race) + " has level " + std::to_string(row.Level) +
                               " twice (row " + std::to_string(row.ID) + ")");
    }
    // A new key starts at 0, which here means that no row is held yet.
    std::int32_t& season = _seasonMaxLevel[CustomHashCode(race, row.Season)];
    const TempleLevel* held = season == 0 ? nullptr : Get(season);
    if (season == 0 || held == nullptr || held->Level < row.Level) season = row.ID;
    auto [stage, added] = _probabilityStage.try_emplace(CustomHashCode(race, row.ProbabilityStage), row.ID);
    if (!added) {
      const TempleLevel* kept = Get(stage->second);
      // The lower level wins: levels 7, 5, 6 in one stage leave the row of level 5.
      if (kept == nullptr || kept->Level > row.Level) stage->second = row.ID;
    }
  }
}

}  // namespace config
