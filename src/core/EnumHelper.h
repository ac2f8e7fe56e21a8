// Folds a list of flag values, as table rows hold them, into one 32-bit mask.
//
//   auto mask = core::EnumHelper::Combine(row.tags);          // tags: vector<SkillTag>
//   auto all = core::EnumHelper::CombineInt<PlatformFlag>(row.platforms, 1);
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace core::EnumHelper {

// The bitwise OR, as a 32-bit integer, of the integers from position `index` to the end, as a T.
template <class T, class List>
requires std::is_enum_v<T> T CombineInt(const List& enumFlags, int index = 0) {
  if (index < 0) throw std::out_of_range("EnumHelper: negative index");
  std::int32_t mask = 0;
  for (std::size_t i = static_cast<std::size_t>(index); i < enumFlags.size(); ++i) {
    mask |= static_cast<std::int32_t>(enumFlags[i]);
  }
  return static_cast<T>(mask);
}

// The same for a list of enumeration values.
template <class T, class List>
requires std::is_enum_v<T> T Combine(const List& enumFlags, int index = 0) { return CombineInt<T>(enumFlags, index); }

// The same, with the enumeration type taken from the list.
template <class List>
requires std::is_enum_v<std::remove_cvref_t<decltype(std::declval<const List&>()[0])>>
auto Combine(const List& enumFlags, int index = 0) {
  return CombineInt<std::remove_cvref_t<decltype(enumFlags[0])>>(enumFlags, index);
}

}  // namespace core::EnumHelper
