/*
 * Expands one settings list twice, into the variables with their defaults and into the field array
 * that rows are matched against. On load each row's text is applied to its setting, then the rows
 * move to loadedRows_, so _data ends empty while SaveBinary can still write them.
 */
#include "config/ParameterTable.h"

#include "config/SettingFields.h"

namespace config {

// The built-in defaults, set when the program starts.
#define PT_SETTING(T, Name, ...) T ParameterTable::Name{__VA_ARGS__};
#include "config/ParameterList.inc"
#undef PT_SETTING

std::span<const SettingField> ParameterTable::Settings() {
  static const SettingField kFields[] = {
#define PT_SETTING(T, Name, ...) StaticSetting<&ParameterTable::Name>(#Name),
#include "config/ParameterList.inc"
#undef PT_SETTING
  };
  return kFields;
}

void ParameterTable::Unload() {
  ParameterTableGen::Unload();
  loadedRows_.clear();
}

void ParameterTable::SaveBinary(core::BinaryWriter& writer) const {
  core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(loadedRows_.size()));
  for (const Parameter& row : loadedRows_) data::BinarySerialization::WriteRecord(writer, row);
}

void ParameterTable::OnLoaded() {
  ParameterTableGen::OnLoaded();
  // The views point into the strings of _data, which must not change before ApplySettingRows
  // returns.
  std::vector<std::pair<std::string_view, std::string_view>> rows;
  rows.reserve(_data.size());
  for (const Parameter& row : _data) rows.emplace_back(row.Name, row.Value);
  ApplySettingRows("ParameterTable", Settings(), nullptr, rows, true);
  loadedRows_ = std::move(_data);
  _data.clear();
}

}  // namespace config
