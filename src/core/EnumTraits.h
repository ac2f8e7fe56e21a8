// The names of an enumeration's members, which C++ does not keep: generated code
// (wire enumerations, table enumerations) specialises EnumTraits for each
// enumeration that is read or written by name, with the type's simple name and its
// members in declaration order. Text conversion uses it; an enumeration without a
// specialisation reads and writes as its number.
//
//   template <> struct core::EnumTraits<ColorType> {
//     static constexpr std::string_view Name = "ColorType";
//     static constexpr core::EnumMember<ColorType> Members[] = {{"ColorRed", ColorType::ColorRed}, {"ColorBlue",
//     ColorType::ColorBlue}};
//   };
//   std::optional<std::string_view> name = core::EnumName(ColorType::ColorRed);  // "ColorRed"
#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

namespace core {

template <class E>
struct EnumMember {
  std::string_view name;
  E value;
};

// No names known unless specialised.
template <class E>
struct EnumTraits {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumTraits<E>::Name } -> std::convertible_to<std::string_view>;
  { EnumTraits<E>::Members[0].name } -> std::convertible_to<std::string_view>;
};

// Whether `value` is one of the members (every value counts for an unnamed enumeration).
template <class E>
requires std::is_enum_v<E>
bool IsEnumDefined(E value) {
  if constexpr (NamedEnum<E>) {
    for (const auto& member : EnumTraits<E>::Members) {
      if (member.value == value) return true;
    }
    return false;
  } else {
    return true;
  }
}

// The name of the first member with `value`, in declaration order.
template <NamedEnum E>
std::optional<std::string_view> EnumName(E value) {
  for (const auto& member : EnumTraits<E>::Members) {
    if (member.value == value) return member.name;
  }
  return std::nullopt;
}

}  // namespace core
