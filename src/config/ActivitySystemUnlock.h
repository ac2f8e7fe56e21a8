// A season's entry row (ActivitySystemUnlock, by Name; nested in each ActivitySeason row):
// a button, tab or page through which the activity is reached. It presents itself as an
// ordinary unlock row, so the feature-entry machinery treats activity entries like features.
//
//   const config::SystemUnlock& u = entry->Unlock();   // made once, on every platform
//   bool main = (static_cast<int>(entry->Tags()) & static_cast<int>(config::ActivitySysTag::Main)) != 0;
#pragma once

#include <memory>

#include "config/ActivitySysTag.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "config/gen/ActivitySystemUnlockGen.h"

namespace config {

class ActivitySystemUnlock : public ActivitySystemUnlockGen {
 public:
  // Name read as a SystemUnlockID name or number, ignoring case; None when it is neither
  // (looked up again at the next read).
  SystemUnlockID ID() const;
  // The OR of SysTag (None for an empty list).
  ActivitySysTag Tags() const;
  // The unlock record of this entry: the like-named columns copied, on every platform, with
  // this row's tags, Desc1 and SubID. Made at the first read; later reads answer it again.
  const SystemUnlock& Unlock() const;

 private:
  mutable SystemUnlockID id_{};
  mutable ActivitySysTag tags_{};
  mutable std::shared_ptr<SystemUnlock> unlock_;
};

}  // namespace config
