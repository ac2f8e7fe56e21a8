#include "battle/testing/InMemoryBattleTables.h"

#include <algorithm>
#include <memory>

namespace battle::testkit {

InMemoryBattleTables& InMemoryBattleTables::Add(config::Skill row) {
  if (std::find(skillOrder_.begin(), skillOrder_.end(), row.ID) == skillOrder_.end()) skillOrder_.push_back(row.ID);
  return Put(skills_, std::move(row));
}

std::vector<const config::Skill*> InMemoryBattleTables::GetHeroSkills(std::int32_t heroId) const {
  std::vector<const config::Skill*> rows;
  for (std::int32_t id : skillOrder_) {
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

InMemoryBattleTables& InMemoryBattleTables::SetWaves(std::int32_t mapId, std::vector<MapWaveRow> rows) {
  if (MapRow* map = EditMap(mapId)) map->WaveTable = std::make_shared<MapWaveTable>(std::move(rows));
  return *this;
}

}  // namespace battle::testkit
