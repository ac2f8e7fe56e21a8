// A season's entry rows (ActivitySystemUnlock by Name; nested in each ActivitySeason row),
// found by tag or by the unlock id they present.
//
//   const config::ActivitySystemUnlock* e = season.ActivitySystemUnlockTable()->GetBySysTag(config::ActivitySysTag::Main);
#pragma once

#include <cstdint>

#include "config/ActivitySystemUnlock.h"
#include "config/gen/ActivitySystemUnlockTableGen.h"

namespace config {

class ActivitySystemUnlockTable : public ActivitySystemUnlockTableGen {
 public:
  // The first row in table order whose Tags hold every bit of `tag` (None: the first row).
  const ActivitySystemUnlock* GetBySysTag(ActivitySysTag tag) const;
  // The first row in table order whose unlock has the id `id`; with `subID` 1 or more only
  // rows of that SubID count.
  const ActivitySystemUnlock* GetByUnlockID(SystemUnlockID id, std::int32_t subID) const;
};

}  // namespace config
