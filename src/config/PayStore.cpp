/*
 * Combines the row's platform tags on demand and keeps the result; None doubles as the mark for
 * not yet computed.
 */
#include "config/PayStore.h"

#include "config/SystemUnlock.h"

namespace config {

PlatformFlag PayStore::Tag() const {
  if (_tag == PlatformFlag::None) _tag = SystemUnlock::CombinePlatformTags(PlatformTags);
  return _tag;
}

}  // namespace config
