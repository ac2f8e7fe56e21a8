// The name slot of an enumeration value in a table's name cache: filled with the value's
// declared name on first use and kept. A value outside the cache is a programming error.
//
//   mutable std::array<std::string, N> names_;
//   const std::string& name = config::CachedEnumName(names_, SystemTipID::MailEmpty);
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/EnumTraits.h"

namespace config {

template <core::NamedEnum E, std::size_t N>
const std::string& CachedEnumName(std::array<std::string, N>& names, E id) {
  const auto i = static_cast<std::int64_t>(static_cast<std::int32_t>(id));
  if (i < 0 || i >= static_cast<std::int64_t>(N)) {
    throw std::out_of_range(std::string(core::EnumTraits<E>::Name) + " " + std::to_string(i) + " is outside 0 to " +
                            std::to_string(N - 1));
  }
  std::string& slot = names[static_cast<std::size_t>(i)];
  if (slot.empty()) slot = std::string(core::EnumName(id).value_or(""));
  return slot;
}

}  // namespace config
