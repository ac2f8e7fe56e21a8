// A row of the SystemUnlock table (one unlockable feature or entry button, by Name; registered
// as Tables::SystemUnlock): the generated columns and the values derived from them on first
// use: the unlock id named by Name, the platforms the feature exists on and its iOS switches.
//
//   const config::SystemUnlock* u = config::SystemUnlockTable::Instance().Get(config::SystemUnlockID::Mail);
//   bool here = (static_cast<int>(u->Tag()) & static_cast<int>(config::PlatformFlag::App)) != 0;
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ActivitySysTag.h"
#include "config/PlatformFlag.h"
#include "config/SystemUnlockID.h"
#include "config/gen/SystemUnlockGen.h"

namespace config {

class SystemUnlock : public SystemUnlockGen {
 public:
  // Name read as a SystemUnlockID name, ignoring case; None (0) when it is no name, which
  // is looked up again at the next read.
  SystemUnlockID ID() const;
  // The platforms of PlatformTags: [All, a, b] is every platform but a and b, otherwise the
  // OR of the entries (an empty list gives None, computed again at each read).
  PlatformFlag Tag() const;
  void SetPlatformFlag(PlatformFlag tag) const { tag_ = tag; }
  // The OR of IOSClose.
  PlatformFlag IosCheck() const;

  // Filled only on the unlock rows that a season's entry rows make.
  ActivitySysTag ActivitySysTags{};
  std::string Desc1;
  std::int32_t SubID = 0;

  // [All, a, b, ...] is the complement of a | b | ...; any other list the OR of its entries.
  static PlatformFlag CombinePlatformTags(const std::vector<PlatformFlag>& tags);
  // The SystemUnlockID of a name, ignoring case (numbers too when allowNumber); None when none.
  static SystemUnlockID ParseUnlockID(std::string_view name, bool allowNumber);

 private:
  mutable SystemUnlockID id_{};
  mutable PlatformFlag tag_{};
  mutable PlatformFlag iosCheck_{};
};

}  // namespace config
