/*
 * Turns Key and Value rows into typed members and keeps the rows aside for saving. Settings ties
 * names to members, OnLoaded applies the rows through it, and SaveBinary writes the rows back.
 */
#include "config/SlgMapParameterTable.h"

#include "config/SettingFields.h"

namespace config {

std::span<const SettingField> SlgMapParameterTable::Settings() {
  static const SettingField kFields[] = {
      MemberSetting<SlgMapParameterTable, &SlgMapParameterTable::MapBounds>("MapBounds"),
      MemberSetting<SlgMapParameterTable, &SlgMapParameterTable::SlgCameraZoomRange>("SlgCameraZoomRange"),
  };
  return kFields;
}

void SlgMapParameterTable::Unload() {
  SlgMapParameterTableGen::Unload();
  loadedRows_.clear();
}

void SlgMapParameterTable::SaveBinary(core::BinaryWriter& writer) const {
  // The count comes first, then the records. They come from loadedRows_ because _data is empty
  // after loading.
  core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(loadedRows_.size()));
  for (const SlgMapParameter& row : loadedRows_) data::BinarySerialization::WriteRecord(writer, row);
}

void SlgMapParameterTable::OnLoaded() {
  SlgMapParameterTableGen::OnLoaded();
  std::vector<std::pair<std::string_view, std::string_view>> rows;
  rows.reserve(_data.size());
  for (const SlgMapParameter& row : _data) rows.emplace_back(row.Key, row.Value);
  // The pairs are views into the rows, so the settings are applied before the rows are moved away.
  ApplySettingRows("SlgMapParameterTable", Settings(), this, rows, true);
  loadedRows_ = std::move(_data);
  _data.clear();
}

}  // namespace config
