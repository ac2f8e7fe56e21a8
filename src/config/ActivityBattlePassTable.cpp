/*
 * Converts the season-type rows to BattlePass records on demand and keeps them in a mutable cache.
 */
#include "config/ActivityBattlePassTable.h"

namespace config {

const std::vector<BattlePass>& ActivityBattlePassTable::SeasonBattlePass() const {
  // Without this return, a second call would append every record again.
  if (!seasonBattlePass_.empty()) return seasonBattlePass_;
  for (const ActivityBattlePass& row : _data) {
    if (row.Type != pbproto::BattlePassType::BattlePassSeason) continue;
    BattlePass& pass = seasonBattlePass_.emplace_back();
    pass.ID = row.ID;
    pass.Type = pbproto::BattlePassType::BattlePassSeason;
    pass.Index = row.Index;
    pass.Value = row.Value;
    pass.Title = row.Title;
    pass.Award1 = row.Award1;
    pass.Award2 = row.Award2;
    pass.PhaseAward = row.PhaseAward;
  }
  return seasonBattlePass_;
}

}  // namespace config
