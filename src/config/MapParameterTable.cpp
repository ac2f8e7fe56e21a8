/*
 * Ties setting names to the float members through one static list, and after the base load writes
 * the matching rows over the members' defaults.
 */
#include "config/MapParameterTable.h"

#include "config/SettingFields.h"

namespace config {

// The list is static, so the returned span stays valid after the call.
std::span<const SettingField> MapParameterTable::Settings() {
  static const SettingField kFields[] = {
      MemberSetting<MapParameterTable, &MapParameterTable::WallEnergySpeed>("WallEnergySpeed"),
      MemberSetting<MapParameterTable, &MapParameterTable::WallEnergyInitValue>("WallEnergyInitValue"),
      MemberSetting<MapParameterTable, &MapParameterTable::WallEnergyMaxValue>("WallEnergyMaxValue"),
      MemberSetting<MapParameterTable, &MapParameterTable::BattleStartActTime>("BattleStartActTime"),
  };
  return kFields;
}

std::string MapParameterTable::GetValue(std::string_view key) const {
  const MapParameter* row = GetRecord(std::string(key));
  // A missing row and a row with an empty sValue give the same answer; GetRecord tells them apart.
  return row == nullptr ? std::string() : row->sValue;
}

void MapParameterTable::OnLoaded() {
  MapParameterTableGen::OnLoaded();
  std::vector<std::pair<std::string_view, std::string_view>> rows;
  rows.reserve(_data.size());
  // These pairs are views into the strings held by _data, so the rows must not change before
  // ApplySettingRows returns.
  for (const MapParameter& row : _data) rows.emplace_back(row.sName, row.sValue);
  ApplySettingRows("MapParameterTable", Settings(), this, rows, true);
}

}  // namespace config
