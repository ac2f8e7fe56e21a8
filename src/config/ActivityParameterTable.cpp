#include "config/ActivityParameterTable.h"

#include <limits>

#include "config/SettingFields.h"
#include "core/Exceptions.h"
#include "core/StringConvert.h"

namespace config {

std::span<const SettingField> ActivityParameterTable::Settings() {
  using T = ActivityParameterTable;
  static const SettingField kFields[] = {
#define AP_SETTING(Type, Name, ...) MemberSetting<T, &T::Name>(#Name),
#include "config/ActivityParameterList.inc"
#undef AP_SETTING
  };
  return kFields;
}

std::string ActivityParameterTable::GetValue(std::string_view key) const {
  const ActivityParameter* row = GetRecord(std::string(key));
  return row == nullptr ? std::string() : row->sValue;
}

std::int32_t ActivityParameterTable::GetInt(std::string_view key) const {
  const std::string text = GetValue(key);
  std::int64_t n = 0;
  if (!core::detail_StringConvert::ParseSigned(text, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(), n)) {
    throw core::FormatException("ActivityParameterTable.GetInt " + std::string(key) +
                                ": input string was not in a correct format (\"" + text + "\")");
  }
  return static_cast<std::int32_t>(n);
}

void ActivityParameterTable::OnLoaded() {
  ActivityParameterTableGen::OnLoaded();
  std::vector<std::pair<std::string_view, std::string_view>> rows;
  rows.reserve(_data.size());
  for (const ActivityParameter& row : _data) rows.emplace_back(row.sName, row.sValue);
  ApplySettingRows("ActivityParameterTable", Settings(), this, rows, true);
}

}  // namespace config
