// The named settings of a parameter table and the name/value parse that fills them: each
// row names a setting (exactly, or, with loose matching, with every "_" removed and letter
// case ignored) and its value text is converted to the setting's type. A text that does not
// convert is logged ("[Tables] <Class>.<name> <why>") and leaves the setting as it was; a
// row that names no setting is skipped. Numbers read strictly (a whole text or nothing);
// arrays are lists split at "," ";" or "|", and an array with one bad entry is not set.
//
//   static const config::SettingField kFields[] = {config::StaticSetting<&ParameterTable::HeroLevelMax>("HeroLevelMax")};
//   config::ApplySettingRows("ParameterTable", kFields, nullptr, rows, /*fuzzyMatching=*/true);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace config {

// Converts `text` into the setting at `value`; false (with why) when it cannot.
using SettingConvert = bool (*)(std::string_view text, void* value, std::string& why);

struct SettingField {
  std::string_view name;
  // The setting's storage in `owner` (a table object; null for process-wide settings).
  void* (*address)(void* owner);
  SettingConvert convert;
};

template <class T>
bool ConvertSetting(std::string_view text, void* value, std::string& why);
template <>
bool ConvertSetting<std::int32_t>(std::string_view, void*, std::string&);
template <>
bool ConvertSetting<std::int64_t>(std::string_view, void*, std::string&);
template <>
bool ConvertSetting<float>(std::string_view, void*, std::string&);
template <>
bool ConvertSetting<double>(std::string_view, void*, std::string&);
template <>
bool ConvertSetting<bool>(std::string_view, void*, std::string&);
template <>
bool ConvertSetting<std::string>(std::string_view, void*, std::string&);
template <>
bool ConvertSetting<std::vector<std::int32_t>>(std::string_view, void*, std::string&);
template <>
bool ConvertSetting<std::vector<float>>(std::string_view, void*, std::string&);
template <>
bool ConvertSetting<std::vector<std::string>>(std::string_view, void*, std::string&);

// A process-wide setting (a static member).
template <auto Ptr>
constexpr SettingField StaticSetting(std::string_view name) {
  using T = std::remove_reference_t<decltype(*Ptr)>;
  return SettingField{name, [](void*) -> void* { return Ptr; }, &ConvertSetting<T>};
}

// A setting of the table object `Owner`.
template <class Owner, auto Member>
constexpr SettingField MemberSetting(std::string_view name) {
  using T = std::remove_reference_t<decltype(std::declval<Owner&>().*Member)>;
  return SettingField{name, [](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*Member); }, &ConvertSetting<T>};
}

// The first field whose name matches `name`, in field order; null when none.
const SettingField* FindSetting(std::span<const SettingField> fields, std::string_view name, bool fuzzyMatching);

// Sets the settings the rows name, in row order.
void ApplySettingRows(std::string_view className, std::span<const SettingField> fields, void* owner,
                      const std::vector<std::pair<std::string_view, std::string_view>>& rows, bool fuzzyMatching);

}  // namespace config
