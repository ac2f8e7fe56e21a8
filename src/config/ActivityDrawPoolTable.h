// A season's draw pools (ActivityDrawPool rows by ID; nested in each ActivitySeason row),
// found by global pool id once the season's nest has loaded.
//
//   const config::ActivityDrawPool* pool = season.ActivityDrawPoolTable()->Get(globalPoolId);
#pragma once

#include "config/IResetKey.h"
#include "config/gen/ActivityDrawPoolTableGen.h"

namespace config {

class ActivityDrawPoolTable : public ActivityDrawPoolTableGen, public IResetKey {
 public:
  void ResetKey(std::int32_t activity, std::int32_t turn) override {
    AddOffset(_data, activity, turn);
    OnLoaded();
  }
  bool ResetKeyFits(std::int32_t activity, std::int32_t turn) const override { return RowsFit(_data, activity, turn); }
};

}  // namespace config
