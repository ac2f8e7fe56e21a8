// A season's pass steps (ActivityBattlePass rows, several per ID; nested in each
// ActivitySeason row), by global id once the nest has loaded, and the season-pass steps as
// records of the registered pass table.
//
//   for (const config::BattlePass& step : season.ActivityBattlePassTable()->SeasonBattlePass()) { ... }
#pragma once

#include <vector>

#include "config/BattlePass.h"
#include "config/IResetKey.h"
#include "config/gen/ActivityBattlePassTableGen.h"

namespace config {

class ActivityBattlePassTable : public ActivityBattlePassTableGen, public IResetKey {
 public:
  void ResetKey(std::int32_t activity, std::int32_t turn) override {
    AddOffset(_data, activity, turn);
    OnLoaded();
  }
  bool ResetKeyFits(std::int32_t activity, std::int32_t turn) const override { return RowsFit(_data, activity, turn); }

  // The rows of type BattlePassSeason as pass records, in table order; made at the first
  // request that finds some (an empty answer is looked for again next time).
  const std::vector<BattlePass>& SeasonBattlePass() const;

 private:
  mutable std::vector<BattlePass> seasonBattlePass_;
};

}  // namespace config
