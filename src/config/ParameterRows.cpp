/*
 * Turns loaded name and value rows into assignments to program-wide variables. One settings list
 * is expanded three times: to define the variables, to build the field array and to note which
 * settings have a default. The expansions follow the same order, so an index into one fits the
 * others. After a load the rows move to loadedRows_, which NotGiven and SaveBinary read.
 */
#include "config/ParameterRows.h"

#include "config/SettingFields.h"
#include "config/rules/All.h"
#include "data/ClassDesc.h"

namespace config {

// The settings with their built-in defaults, set when the program starts. Every header of
// config/rules/ is read here, so a declaration whose type differs from its definition does not
// compile.
namespace ParameterTable {
#define PT_SETTING(T, Name, ...) T Name{__VA_ARGS__};
#include "config/ParameterList.inc"
#undef PT_SETTING
}  // namespace ParameterTable

std::span<const SettingField> ParameterRows::Settings() {
  static const SettingField kFields[] = {
#define PT_SETTING(T, Name, ...) StaticSetting<&ParameterTable::Name>(#Name),
#include "config/ParameterList.inc"
#undef PT_SETTING
  };
  return kFields;
}

namespace detail_ParameterRows {
// The size of the stringized default includes the ending null: no default gives 1 and false, while
// a default of 10 gives 3 and true.
constexpr bool kHasDefault[] = {
#define PT_SETTING(T, Name, ...) sizeof(#__VA_ARGS__) > 1,
#include "config/ParameterList.inc"
#undef PT_SETTING
};
}  // namespace detail_ParameterRows

std::vector<std::string_view> ParameterRows::NotGiven() const {
  const std::span<const SettingField> settings = Settings();
  std::vector<bool> named(settings.size(), false);
  for (const Parameter& row : loadedRows_) {
    // The index is the distance from the start of the array, so FindSetting has to return a
    // pointer into settings.
    if (const SettingField* f = FindSetting(settings, row.Name, true))
      named[static_cast<std::size_t>(f - settings.data())] = true;
  }
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < settings.size(); ++i) {
    if (!detail_ParameterRows::kHasDefault[i] && !named[i]) out.push_back(settings[i].name);
  }
  return out;
}

const data::ClassDesc& ParameterRows::GetTableClass() const {
  static const data::ClassDesc desc("ParameterTable", {}, nullptr, nullptr, false);
  return desc;
}

void ParameterRows::Unload() {
  ParameterTableGen::Unload();
  loadedRows_.clear();
}

void ParameterRows::SaveBinary(core::BinaryWriter& writer) const {
  core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(loadedRows_.size()));
  for (const Parameter& row : loadedRows_) data::BinarySerialization::WriteRecord(writer, row);
}

void ParameterRows::OnLoaded() {
  ParameterTableGen::OnLoaded();
  // These views borrow the text of _data, so its rows must stay unchanged until ApplySettingRows
  // returns.
  std::vector<std::pair<std::string_view, std::string_view>> rows;
  rows.reserve(_data.size());
  for (const Parameter& row : _data) rows.emplace_back(row.Name, row.Value);
  ApplySettingRows("ParameterTable", Settings(), nullptr, rows, true);
  loadedRows_ = std::move(_data);
  // A moved-from vector is only promised to be valid, so clear makes sure it is empty.
  _data.clear();
}

}  // namespace config
