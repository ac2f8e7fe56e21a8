/*
 * Derives a row's id and platform masks from its generated columns and keeps them in mutable
 * fields. None doubles as "not yet computed", so a result of None is worked out again at each
 * read.
 */
#include "config/SystemUnlock.h"

#include <limits>

#include "core/StringConvert.h"

namespace config {

SystemUnlockID SystemUnlock::ID() const {
  if (id_ == SystemUnlockID::None) id_ = ParseUnlockID(Name, false);
  return id_;
}

PlatformFlag SystemUnlock::Tag() const {
  if (tag_ == PlatformFlag::None) tag_ = CombinePlatformTags(PlatformTags);
  return tag_;
}

PlatformFlag SystemUnlock::IosCheck() const {
  if (iosCheck_ == PlatformFlag::None) {
    std::int32_t mask = 0;
    for (PlatformFlag f : IOSClose) mask |= static_cast<std::int32_t>(f);
    iosCheck_ = static_cast<PlatformFlag>(mask);
  }
  return iosCheck_;
}

PlatformFlag SystemUnlock::CombinePlatformTags(const std::vector<PlatformFlag>& tags) {
  std::int32_t mask = 0;
  // Entries 1 and 8 give 9; the same two behind a leading All give ~9, which is -10, every bit but
  // theirs.
  const bool allBut = tags.size() >= 2 && tags.front() == PlatformFlag::All;
  for (std::size_t i = allBut ? 1 : 0; i < tags.size(); ++i) mask |= static_cast<std::int32_t>(tags[i]);
  return static_cast<PlatformFlag>(allBut ? ~mask : mask);
}

SystemUnlockID SystemUnlock::ParseUnlockID(std::string_view name, bool allowNumber) {
  const std::string_view text = core::detail_StringConvert::TrimWhite(name);
  // Names are tried before numbers, and the first member that matches wins.
  for (const auto& member : core::EnumTraits<SystemUnlockID>::Members) {
    if (core::detail_StringConvert::EqualsIgnoreCase(member.name, text)) return member.value;
  }
  if (allowNumber) {
    std::int64_t n = 0;
    // The limits keep n within int32, so the cast below loses nothing; the number need not belong
    // to a named member.
    if (core::detail_StringConvert::ParseSigned(text, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max(), n)) {
      return static_cast<SystemUnlockID>(static_cast<std::int32_t>(n));
    }
  }
  return SystemUnlockID::None;
}

}  // namespace config
