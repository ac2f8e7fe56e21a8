/*
 * Turns rows of name and text into typed settings held behind untyped pointers. ApplySettingRows
 * finds the field for each row, asks it for its storage address and calls its converter, which is
 * one of the ConvertSetting specializations. Those forward to ConvertScalar or ConvertList, and
 * both rely on ParseOne for a single value. A value is parsed completely before the storage is
 * written, which is what keeps the old setting after a failure.
 */
#include "config/SettingFields.h"

#include <limits>

#include "core/Log.h"
#include "core/StringConvert.h"

namespace config {

namespace detail_SettingFields {

constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kListSeparators = ",;|";

// Returns false in every case, so a converter can fill `why` and fail in one return statement.
bool Fail(std::string_view text, std::string& why) {
  why = std::string(kBadFormat) + " (\"" + std::string(text) + "\")";
  return false;
}

// The general template has no body: a new setting type needs its own ParseOne as well as a
// ConvertSetting specialization.
template <class T>
bool ParseOne(std::string_view text, T& out);
template <>
bool ParseOne<std::int32_t>(std::string_view text, std::int32_t& out) {
  std::int64_t n = 0;
  // Parsing in 64 bits against the 32-bit limits makes the narrowing cast below lossless.
  if (!core::detail_StringConvert::ParseSigned(text, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(), n)) {
    return false;
  }
  out = static_cast<std::int32_t>(n);
  return true;
}
template <>
bool ParseOne<std::int64_t>(std::string_view text, std::int64_t& out) {
  return core::detail_StringConvert::ParseSigned(text, std::numeric_limits<std::int64_t>::min(),
                                                 std::numeric_limits<std::int64_t>::max(), out);
}
template <>
bool ParseOne<float>(std::string_view text, float& out) {
  return core::detail_StringConvert::ParseFloat(text, out);
}
template <>
bool ParseOne<double>(std::string_view text, double& out) {
  return core::detail_StringConvert::ParseDouble(text, out);
}
template <>
bool ParseOne<bool>(std::string_view text, bool& out) {
  return core::detail_StringConvert::ParseBool(text, out);
}
// Text is taken as it stands, without trimming, and cannot fail.
template <>
bool ParseOne<std::string>(std::string_view text, std::string& out) {
  out.assign(text);
  return true;
}

// `value` must point to a live T; the cast from void* is unchecked, so the field's address and
// converter have to agree on the type.
template <class T>
bool ConvertScalar(std::string_view text, void* value, std::string& why) {
  T parsed{};
  if (!ParseOne<T>(text, parsed)) return Fail(text, why);
  *static_cast<T*>(value) = std::move(parsed);
  return true;
}

// "1;2|3" becomes {1, 2, 3}, since the separators may be mixed. A bad piece returns before the
// assignment, and the error quotes that piece rather than the whole text.
template <class T>
bool ConvertList(std::string_view text, void* value, std::string& why) {
  std::vector<T> parsed;
  // Blank text means an empty list and replaces the old one; without this test a list of strings
  // could receive a blank entry.
  if (!core::detail_StringConvert::TrimWhite(text).empty()) {
    for (std::string_view piece : core::detail_StringConvert::Split(text, kListSeparators)) {
      T item{};
      if (!ParseOne<T>(piece, item)) return Fail(piece, why);
      parsed.push_back(std::move(item));
    }
  }
  *static_cast<std::vector<T>*>(value) = std::move(parsed);
  return true;
}

// Underscores are dropped from the row's name only, so HERO_LEVEL_MAX matches HeroLevelMax, while
// a field name must be written without them to match loosely.
bool LooseEquals(std::string_view field, std::string_view name) {
  std::string stripped;
  stripped.reserve(name.size());
  for (char c : name) {
    if (c != '_') stripped.push_back(c);
  }
  return core::detail_StringConvert::EqualsIgnoreCase(field, stripped);
}

}  // namespace detail_SettingFields

template <>
bool ConvertSetting<std::int32_t>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertScalar<std::int32_t>(t, v, w);
}
template <>
bool ConvertSetting<std::int64_t>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertScalar<std::int64_t>(t, v, w);
}
template <>
bool ConvertSetting<float>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertScalar<float>(t, v, w);
}
template <>
bool ConvertSetting<double>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertScalar<double>(t, v, w);
}
template <>
bool ConvertSetting<bool>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertScalar<bool>(t, v, w);
}
template <>
bool ConvertSetting<std::string>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertScalar<std::string>(t, v, w);
}
template <>
bool ConvertSetting<std::vector<std::int32_t>>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertList<std::int32_t>(t, v, w);
}
template <>
bool ConvertSetting<std::vector<float>>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertList<float>(t, v, w);
}
template <>
bool ConvertSetting<std::vector<std::string>>(std::string_view t, void* v, std::string& w) {
  return detail_SettingFields::ConvertList<std::string>(t, v, w);
}

// Exact and loose matches are tested together for each field, so with fuzzy matching an earlier
// loose match wins over a later exact one. The pointer leads into `fields`.
const SettingField* FindSetting(std::span<const SettingField> fields, std::string_view name, bool fuzzyMatching) {
  for (const SettingField& f : fields) {
    if (f.name == name || (fuzzyMatching && detail_SettingFields::LooseEquals(f.name, name))) return &f;
  }
  return nullptr;
}

// `owner` is handed unchanged to each matched field's address function, so it must be the object
// type those fields were made for. When a name is repeated, the last row that converts wins.
void ApplySettingRows(std::string_view className, std::span<const SettingField> fields, void* owner,
                      const std::vector<std::pair<std::string_view, std::string_view>>& rows, bool fuzzyMatching) {
  for (const auto& [name, text] : rows) {
    const SettingField* field = FindSetting(fields, name, fuzzyMatching);
    if (field == nullptr) continue;
    std::string why;
    // A failed conversion is only logged; the remaining rows are still applied.
    if (!field->convert(text, field->address(owner), why)) {
      core::Log::Error("[Tables] " + std::string(className) + "." + std::string(name) + " " + why);
    }
  }
}

}  // namespace config
