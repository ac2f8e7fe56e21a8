/*
 * Presents an entry row as an ordinary unlock record, deriving each value at the first read and
 * keeping it in a mutable member. None or null in such a member means that it has yet to be worked
 * out.
 */
#include "config/ActivitySystemUnlock.h"

#include "data/DataExtensionMethods.h"

namespace config {

SystemUnlockID ActivitySystemUnlock::ID() const {
  if (id_ == SystemUnlockID::None) id_ = SystemUnlock::ParseUnlockID(Name, true);
  return id_;
}

ActivitySysTag ActivitySystemUnlock::Tags() const {
  if (tags_ == ActivitySysTag::None) {
    std::int32_t mask = 0;
    for (ActivitySysTag t : SysTag) mask |= static_cast<std::int32_t>(t);
    tags_ = static_cast<ActivitySysTag>(mask);
  }
  return tags_;
}

const SystemUnlock& ActivitySystemUnlock::Unlock() const {
  if (unlock_ == nullptr) {
    auto unlock = std::make_shared<SystemUnlock>();
    data::DataExtensionMethods::CopyPropertiesFrom(*unlock, *this);
    // Set after the copy, so that a like-named column cannot overwrite these values.
    unlock->SetPlatformFlag(PlatformFlag::All);
    unlock->ActivitySysTags = Tags();
    unlock->Desc1 = Desc1;
    unlock->SubID = SubID;
    unlock_ = std::move(unlock);
  }
  return *unlock_;
}

}  // namespace config
