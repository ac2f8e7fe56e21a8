// Turns the text of a table cell, a version part or a parameter into a typed value
// and back. One value per text; lists are values separated by any of ",", ";" and
// "|"; dictionaries are list items "key:value" or "key=value". A text that cannot
// be read gives the type's default (0, false, the enumeration's zero value), item by
// item inside collections; an integer that does not fit its type counts as unreadable.
//
//   int n = core::StringConvert::To<int>(" 12 ");                          // 12
//   auto ids = core::StringConvert::To<std::vector<int>>("1,,2");          // 1, 0, 2
//   auto [a, b, c] = core::StringConvert::To<int, int, float>("3;4|5.5");  // 3, 4, 5.5
//   std::string text = core::StringConvert::ToString(std::vector<int>{1, 2, 3});  // "1,2,3"
//
// Parsers and formatters may be registered per exact type (AddParser, AddFormatter)
// at start-up; the registries are not locked, so register before other threads convert.
// Enumerations are read and written by name through EnumTraits (core/EnumTraits.h).
#pragma once

#include <any>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/EnumTraits.h"
#include "core/Exceptions.h"
#include "core/MultiDictionary.h"

namespace core {

// A parser: reads `text` into `result` and tells whether it could. On failure the
// result keeps what the parser left in it (the type's default for the built-in ones).
template <class T>
using ParseFunc = std::function<bool(std::string_view text, T& result)>;

template <class T>
using FormatFunc = std::function<std::string(const T& value)>;

namespace detail_StringConvert {

template <class T>
concept TextType = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

template <class T>
concept TextLike = TextType<T> || std::same_as < std::decay_t<T>,
const char* > || std::same_as<std::decay_t<T>, char*>;

template <class T>
concept MapLike = requires(T& m, const typename T::key_type& k, const typename T::mapped_type& v) {
  typename T::key_type;
  typename T::mapped_type;
  m.emplace(k, v);
  m.clear();
};

template <class T>
concept GrowableList = !TextLike<T> && !MapLike<T> && requires(T & l, const typename T::value_type& v) {
  typename T::value_type;
  l.push_back(v);
  l.clear();
};

template <class T>
concept ReadableRange = !TextLike<T> && !MapLike<T> && std::ranges::range<const T>;

template <class T>
concept BuiltInInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
                         !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T>
concept BuiltInParsed =
    BuiltInInteger<T> || std::same_as<T, char> || std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double>;

template <class T>
concept HasToStringMember = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};

// The platform's standard parses: surrounding white space and a leading sign
// allowed, decimal digits only, and failure on overflow.
bool ParseSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out);
bool ParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out);
// Also a decimal point, an exponent, group separators "," in the integer part, and
// "Infinity" / "NaN". A value out of the type's range fails.
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);
bool ParseBool(std::string_view text, bool& out);
std::string_view TrimWhite(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::string FloatText(double value, bool single);
[[noreturn]] void ThrowRepeatedKey(std::string_view keyText);
[[noreturn]] void ThrowCannotConvert(const char* typeName);
[[noreturn]] void ThrowNoText(const char* typeName);
[[noreturn]] void ThrowBadFormat();

template <BuiltInInteger T>
bool ParseInteger(std::string_view text, T& result) {
  if constexpr (std::is_signed_v<T>) {
    std::int64_t v = 0;
    if (!ParseSigned(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) return false;
    result = static_cast<T>(v);
  } else {
    std::uint64_t v = 0;
    if (!ParseUnsigned(text, std::numeric_limits<T>::max(), v)) return false;
    result = static_cast<T>(v);
  }
  return true;
}

template <class T>
bool ParseBuiltIn(std::string_view text, T& result) {
  if constexpr (std::same_as<T, char>) {
    if (text.size() != 1) return false;
    result = text[0];
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    return ParseBool(text, result);
  } else if constexpr (std::same_as<T, float>) {
    return ParseFloat(text, result);
  } else if constexpr (std::same_as<T, double>) {
    return ParseDouble(text, result);
  } else {
    return ParseInteger(text, result);
  }
}

// The typed registries, one slot per exact type; the built-in types start with their parser.
template <class T>
ParseFunc<T>& ParserSlot() {
  static ParseFunc<T> func = [] {
    if constexpr (BuiltInParsed<T>) {
      return ParseFunc<T>(&ParseBuiltIn<T>);
    } else {
      return ParseFunc<T>();
    }
  }();
  return func;
}

template <class T>
FormatFunc<T>& FormatterSlot() {
  static FormatFunc<T> func;
  return func;
}

// The type-erased registry, keyed by run-time type; filled with the built-in types on first use.
using ErasedParser = std::function<std::any(std::string_view)>;
std::unordered_map<std::type_index, ErasedParser>& ErasedParsers();

template <class T>
std::any ConvertToObject(std::string_view text) {
  T result{};
  if (const auto& func = ParserSlot<T>(); func) func(text, result);
  return std::any(std::move(result));
}

template <class T>
std::string IntegerText(T value) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
  return std::string(buffer, end);
}

// The value's own text form: numbers as the platform prints them, an enumeration as
// its member name, true and false as "True" and "False".
template <class T>
concept HasOwnText = TextLike<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> || HasToStringMember<T>;

template <HasOwnText T>
std::string OwnText(const T& value) {
  if constexpr (std::is_array_v<T>) {
    return std::string(value);
  } else if constexpr (std::same_as<std::decay_t<T>, const char*> || std::same_as<std::decay_t<T>, char*>) {
    return value == nullptr ? std::string() : std::string(value);
  } else if constexpr (TextType<T>) {
    return std::string(value);
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatText(static_cast<double>(value), std::same_as<T, float>);
  } else if constexpr (std::is_integral_v<T>) {
    return IntegerText(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (const auto name = EnumName(value)) return std::string(*name);
    }
    return IntegerText(static_cast<std::underlying_type_t<T>>(value));
  } else {
    return std::string(value.ToString());
  }
}

}  // namespace detail_StringConvert

class StringConvert {
 public:
  static constexpr std::string_view DefaultListFormatingSeparator = ",";
  static constexpr std::string_view DefaultDictFormatingSeparator = ":";
  // Each character splits a list text.
  static constexpr std::string_view DefaultListSeparators = ",;|";
  // Each character splits a dictionary item into key and value (at its first one).
  static constexpr std::string_view DefaultDictSeparators = ":=";
  // Whether the prefixed enumeration lookup ignores letter case.
  static inline bool EnumIgnoreCase = false;

  // ---- Reading ----

  // The registered parser of T if there is one, else the conversion by type:
  // text as itself, enumerations by name or number, lists and dictionaries split at
  // the default separators (every piece kept, even empty ones), item by item.
  template <class T>
  static T To(std::string_view text) {
    if (const auto& func = detail_StringConvert::ParserSlot<T>(); func) {
      T result{};
      func(text, result);
      return result;
    }
    return ToByType<T>(text);
  }

  // Splits the text at the default list separators and reads piece i as the i-th
  // type; missing pieces give defaults, extra pieces are ignored, an empty text gives
  // all defaults. "3;4|5" read as three ints is 3, 4, 5.
  template <class T1, class T2, class... Rest>
  static std::tuple<T1, T2, Rest...> To(std::string_view text) {
    std::tuple<T1, T2, Rest...> out{};
    if (text.empty()) return out;
    const auto pieces = detail_StringConvert::Split(text, DefaultListSeparators);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (ArrayValueTo(std::span<const std::string_view>(pieces), static_cast<int>(I), std::get<I>(out)), ...);
    }
    (std::index_sequence_for<T1, T2, Rest...>{});
    return out;
  }

  // Refills `result` from the text: cleared first; an empty text leaves it empty;
  // items are read with To<T>.
  template <class T, class A>
  static void To(std::string_view text, std::vector<T, A>& result, std::string_view separator = DefaultListSeparators) {
    result.clear();
    if (text.empty()) return;
    const auto pieces = detail_StringConvert::Split(text, separator);
    result.reserve(pieces.size());
    for (const auto piece : pieces) result.push_back(To<T>(piece));
  }

  // Refills a dictionary: pieces without a key-value separator are skipped, key and
  // value are read with To<K> and To<V>; a repeated key throws ArgumentException.
  template <class K, class V, class H, class E, class A>
  static void To(std::string_view text, std::unordered_map<K, V, H, E, A>& result,
                 std::string_view separator = DefaultListSeparators, std::string_view separatorKV = DefaultDictSeparators) {
    FillDictionary(text, result, separator, separatorKV);
  }
  template <class K, class V, class C, class A>
  static void To(std::string_view text, std::map<K, V, C, A>& result, std::string_view separator = DefaultListSeparators,
                 std::string_view separatorKV = DefaultDictSeparators) {
    FillDictionary(text, result, separator, separatorKV);
  }
  // A repeated key adds one more value.
  template <class K, class V, class H, class E>
  static void To(std::string_view text, MultiDictionary<K, V, H, E>& result, std::string_view separator = DefaultListSeparators,
                 std::string_view separatorKV = DefaultDictSeparators) {
    result.clear();
    if (text.empty()) return;
    for (const auto piece : detail_StringConvert::Split(text, separator)) {
      const auto at = piece.find_first_of(separatorKV);
      if (at == std::string_view::npos) continue;
      result.Add(To<K>(piece.substr(0, at)), To<V>(piece.substr(at + 1)));
    }
  }

  // The conversion for a type known only at run time: text, and every type with a
  // registered parser (all built-in ones). The result is empty-free: a failed parse
  // gives the type's default. Other types throw InvalidCastException.
  static std::any To(std::string_view text, std::type_index type);

  // The enumeration step alone:
  //  1. the member name (letter case significant) or number, when it is a member;
  //  2. else the member named prefix + text, the prefix being the type's name less a
  //     final "Type" (ItemType gives Item), ignoring case when EnumIgnoreCase is set;
  //  3. else a decimal number that is a member;
  //  4. else the zero value.
  template <class E>
  requires std::is_enum_v<E>
  static E ToEnum(std::string_view text);

  // The list step alone: every piece kept, so "" gives one default item.
  template <class T>
  static std::vector<T> ToArray(std::string_view text) {
    return ToByType<std::vector<T>>(text);
  }
  template <detail_StringConvert::GrowableList L>
  static L ToList(std::string_view text) {
    return ToByType<L>(text);
  }
  template <detail_StringConvert::MapLike M>
  static M ToDictionary(std::string_view text) {
    return ToByType<M>(text);
  }

  // val := To<T>(values[index]) when the index is within `values`, else T's default.
  template <class T>
  static void ArrayValueTo(std::span<const std::string_view> values, int index, T& val) {
    val = index >= 0 && static_cast<std::size_t>(index) < values.size() ? To<T>(values[static_cast<std::size_t>(index)]) : T{};
  }

  // The pieces of the text split at the default list separators (views into `text`);
  // none for an empty text.
  static std::vector<std::string_view> SplitValues(std::string_view text);

  // Trimmed "1", "0", or "true" / "false" in any letter case; anything else fails
  // with result false.
  static bool TryParseBool(std::string_view s, bool& result) { return detail_StringConvert::ParseBool(s, result); }

  // Registers (or replaces) the parser of exactly T.
  template <class T>
  static void AddParser(ParseFunc<T> func) {
    detail_StringConvert::ParserSlot<T>() = std::move(func);
    detail_StringConvert::ErasedParsers()[std::type_index(typeid(T))] = &detail_StringConvert::ConvertToObject<T>;
  }

  // Registers (or replaces) the formatter of exactly T.
  template <class T>
  static void AddFormatter(FormatFunc<T> func) {
    detail_StringConvert::FormatterSlot<T>() = std::move(func);
  }

  // ---- Writing ----

  // Text as itself; a registered formatter; bool as "1" / "0"; an enumeration as its
  // member name less the type prefix (ItemGold of ItemType is "Gold"); lists as the
  // items joined by ","; dictionaries as key ":" value joined by ","; anything else
  // in its own text form. Items, keys and values are written the same way.
  template <class T>
  static std::string ToString(const T& value);

  template <detail_StringConvert::ReadableRange List>
  static std::string ToString(const List& list, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& item : list) {
      if (!first) out.append(separator);
      first = false;
      out.append(ToString(item));
    }
    return out;
  }

  template <detail_StringConvert::MapLike Map>
  static std::string ToString(const Map& dict, std::string_view separator,
                              std::string_view separatorKV = DefaultDictFormatingSeparator) {
    std::string out;
    bool first = true;
    for (const auto& [key, value] : dict) {
      if (!first) out.append(separator);
      first = false;
      out.append(ToString(key));
      out.append(separatorKV);
      out.append(ToString(value));
    }
    return out;
  }

 private:
  template <class T>
  static T ToByType(std::string_view text);

  template <class Map>
  static void FillDictionary(std::string_view text, Map& result, std::string_view separator, std::string_view separatorKV) {
    result.clear();
    if (text.empty()) return;
    for (const auto piece : detail_StringConvert::Split(text, separator)) {
      const auto at = piece.find_first_of(separatorKV);
      if (at == std::string_view::npos) continue;
      AddEntry(result, piece.substr(0, at), piece.substr(at + 1));
    }
  }

  template <class Map>
  static void AddEntry(Map& result, std::string_view keyText, std::string_view valueText) {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    if (!result.emplace(To<K>(keyText), To<V>(valueText)).second) detail_StringConvert::ThrowRepeatedKey(keyText);
  }

  template <class E>
  static std::string EnumToString(E value);
};

// ---- Implementation ----

template <class T>
T StringConvert::ToByType(std::string_view text) {
  namespace d = detail_StringConvert;
  if constexpr (std::same_as<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_enum_v<T>) {
    return ToEnum<T>(text);
  } else if constexpr (d::GrowableList<T>) {
    using Item = typename T::value_type;
    T list;
    for (const auto piece : d::Split(text, DefaultListSeparators)) list.push_back(To<Item>(piece));
    return list;
  } else if constexpr (d::MapLike<T>) {
    T dict;
    for (const auto piece : d::Split(text, DefaultListSeparators)) {
      const auto at = piece.find_first_of(DefaultDictSeparators);
      if (at == std::string_view::npos) continue;
      AddEntry(dict, piece.substr(0, at), piece.substr(at + 1));
    }
    return dict;
  } else if constexpr (d::BuiltInParsed<T>) {
    // The built-in parser was replaced by an empty one: the strict general conversion.
    T result{};
    if (!d::ParseBuiltIn(text, result)) d::ThrowBadFormat();
    return result;
  } else {
    d::ThrowCannotConvert(typeid(T).name());
  }
}

template <class E>
requires std::is_enum_v<E> E StringConvert::ToEnum(std::string_view text) {
  namespace d = detail_StringConvert;
  using U = std::underlying_type_t<E>;
  if constexpr (NamedEnum<E>) {
    // 1. The name (or names joined by ",", as flags) or the number, when defined.
    {
      const auto trimmed = d::TrimWhite(text);
      bool ok = !trimmed.empty();
      U combined{};
      if (ok && (trimmed[0] == '-' || trimmed[0] == '+' || (trimmed[0] >= '0' && trimmed[0] <= '9'))) {
        ok = d::ParseInteger(trimmed, combined);
      } else if (ok) {
        for (auto rest = trimmed; ok;) {
          const auto comma = rest.find(',');
          const auto name = d::TrimWhite(rest.substr(0, comma));
          bool found = false;
          for (const auto& member : EnumTraits<E>::Members) {
            if (member.name == name) {
              combined = static_cast<U>(combined | static_cast<U>(member.value));
              found = true;
              break;
            }
          }
          ok = found;
          if (comma == std::string_view::npos) break;
          rest = rest.substr(comma + 1);
        }
      }
      if (ok && IsEnumDefined(static_cast<E>(combined))) return static_cast<E>(combined);
    }
    // 2. The prefixed name.
    {
      std::string_view prefix = EnumTraits<E>::Name;
      if (prefix.ends_with("Type")) prefix.remove_suffix(4);
      for (const auto& member : EnumTraits<E>::Members) {
        const std::string_view name = member.name;
        if (name.size() != prefix.size() + text.size()) continue;
        const auto head = name.substr(0, prefix.size());
        const auto tail = name.substr(prefix.size());
        if (EnumIgnoreCase ? d::EqualsIgnoreCase(head, prefix) && d::EqualsIgnoreCase(tail, text)
                           : head == prefix && tail == text) {
          return member.value;
        }
      }
    }
    // 3. A decimal 32-bit number that is a member.
    {
      std::int32_t number = 0;
      if (d::ParseInteger(text, number) && std::in_range<U>(number) && IsEnumDefined(static_cast<E>(number))) {
        return static_cast<E>(number);
      }
    }
    return E{};
  } else {
    // No names known: the number, whatever it is.
    U number{};
    return d::ParseInteger(text, number) ? static_cast<E>(number) : E{};
  }
}

template <class T>
std::string StringConvert::ToString(const T& value) {
  namespace d = detail_StringConvert;
  if constexpr (d::TextLike<T>) {
    return d::OwnText(value);
  } else {
    if (const auto& func = d::FormatterSlot<T>(); func) return func(value);
    if constexpr (std::same_as<T, bool>) {
      return value ? "1" : "0";
    } else if constexpr (std::is_enum_v<T>) {
      return EnumToString(value);
    } else if constexpr (d::MapLike<T>) {
      return ToString(value, DefaultListFormatingSeparator, DefaultDictFormatingSeparator);
    } else if constexpr (d::ReadableRange<T>) {
      return ToString(value, DefaultListFormatingSeparator);
    } else if constexpr (d::HasOwnText<T>) {
      return d::OwnText(value);
    } else {
      d::ThrowNoText(typeid(T).name());
    }
  }
}

template <class E>
std::string StringConvert::EnumToString(E value) {
  namespace d = detail_StringConvert;
  if constexpr (NamedEnum<E>) {
    const auto name = EnumName(value);
    if (!name) return d::IntegerText(static_cast<std::underlying_type_t<E>>(value));
    const std::string_view typeName = EnumTraits<E>::Name;
    if (name->starts_with(typeName)) return std::string(name->substr(typeName.size()));
    if (typeName.ends_with("Type")) {
      const auto prefix = typeName.substr(0, typeName.size() - 4);
      if (name->starts_with(prefix)) return std::string(name->substr(prefix.size()));
    }
    return std::string(*name);
  } else {
    return d::IntegerText(static_cast<std::underlying_type_t<E>>(value));
  }
}

}  // namespace core
