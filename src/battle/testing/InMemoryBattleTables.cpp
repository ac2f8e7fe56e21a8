/*
 * Stores rows in maps by id and answers lookups with pointers into them. Skills and skill builds
 * also keep a list of ids, because a map would return them in id order rather than in the order
 * they were added. Wave and parameter rows live in a map record's nested tables, which are built
 * here from plain rows and swapped in whole.
 */
#include "battle/testing/InMemoryBattleTables.h"

#include <algorithm>
#include <memory>

#include "data/testing/FilledTable.h"

namespace battle::testkit {

InMemoryBattleTables& InMemoryBattleTables::Add(config::Skill row) {
  // The id is listed only once, so adding a row again replaces its content but keeps its place:
  // ids added as 5, 3, 5 come back as 5, 3. This reads row.ID before the row is moved away below.
  if (std::find(skillOrder_.begin(), skillOrder_.end(), row.ID) == skillOrder_.end()) skillOrder_.push_back(row.ID);
  return Put(skills_, std::move(row));
}

std::vector<const config::Skill*> InMemoryBattleTables::GetHeroSkills(std::int32_t heroId) const {
  std::vector<const config::Skill*> rows;
  for (std::int32_t id : skillOrder_) {
    // The pointers refer to the stored rows. Adding other rows leaves them valid, and replacing a
    // row with the same id changes what they point to.
    const config::Skill* row = Find(skills_, id);
    if (row && row->HeroID == heroId) rows.push_back(row);
  }
  return rows;
}

InMemoryBattleTables& InMemoryBattleTables::Add(config::SkillBuild row) {
  if (std::find(skillBuildOrder_.begin(), skillBuildOrder_.end(), row.ID) == skillBuildOrder_.end()) {
    skillBuildOrder_.push_back(row.ID);
  }
  return Put(skillBuilds_, std::move(row));
}

std::vector<const config::SkillBuild*> InMemoryBattleTables::GetSkillBuildRows() const {
  std::vector<const config::SkillBuild*> rows;
  for (std::int32_t id : skillBuildOrder_) {
    if (const config::SkillBuild* row = Find(skillBuilds_, id)) rows.push_back(row);
  }
  return rows;
}

InMemoryBattleTables& InMemoryBattleTables::SetWaves(std::int32_t mapId, std::vector<config::MapWave> rows) {
  // Without a map of this id the rows are dropped silently. Adding the map again later overwrites
  // the waves set here.
  if (config::Map* map = EditMap(mapId)) SetMapWaves(*map, std::move(rows));
  return *this;
}

namespace detail_InMemoryBattleTables {

// The map's nests with the table at `place` replaced.
void ReplaceNest(config::Map& map, std::size_t place, std::shared_ptr<data::Table<>> table) {
  std::vector<std::shared_ptr<data::Table<>>> nests = map.GetNestTables();
  // Grows the list just enough to hold `place`, filling new slots with null: an empty list and
  // place 1 give two slots, the first of them null. Tables already in other slots are kept.
  if (nests.size() <= place) nests.resize(place + 1);
  nests[place] = std::move(table);
  map.SetNestTables(nests);
}

}  // namespace detail_InMemoryBattleTables

std::shared_ptr<config::MapWaveTable> WaveTableOf(std::vector<config::MapWave> rows) {
  // A table holding the given rows, finished as a load finishes it.
  return std::make_shared<data::testing_records::FilledTable<config::MapWaveTable, config::MapWave>>(std::move(rows), true);
}

std::shared_ptr<config::MapParameterTable> MapParametersOf(std::map<std::string, std::string, std::less<>> values) {
  std::vector<config::MapParameter> rows;
  // The map's keys are constant, so the name is copied while the value can be moved. Names are
  // unique, and the rows come out sorted by name.
  for (auto& [name, value] : values) {
    config::MapParameter& row = rows.emplace_back();
    row.sName = name;
    row.sValue = std::move(value);
  }
  return std::make_shared<data::testing_records::FilledTable<config::MapParameterTable, config::MapParameter>>(std::move(rows),
                                                                                                               true);
}

void SetMapWaves(config::Map& map, std::vector<config::MapWave> rows) {
  // The whole wave table is replaced, so a second call doesn't add to the rows of the first.
  detail_InMemoryBattleTables::ReplaceNest(map, config::Map::kWaveNest, WaveTableOf(std::move(rows)));
}

void SetMapParameters(config::Map& map, std::map<std::string, std::string, std::less<>> values) {
  detail_InMemoryBattleTables::ReplaceNest(map, config::Map::kParameterNest, MapParametersOf(std::move(values)));
}

}  // namespace battle::testkit
