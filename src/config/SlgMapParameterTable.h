// The settings of one world-map version (its SlgMapParameter rows, Key and Value), filled by
// name when the version's nest loads; the loaded table keeps no rows. Nested in each
// SlgVersion row.
//
//   const config::SlgMapParameterTable* p = version.SlgMapParameterTable();
//   float nearest = p->SlgCameraZoomRange[0];   // 17 unless a row names it
#pragma once

#include <span>
#include <vector>

#include "config/gen/SlgMapParameterTableGen.h"

namespace config {

struct SettingField;

class SlgMapParameterTable : public SlgMapParameterTableGen {
 public:
  std::vector<std::int32_t> MapBounds;
  std::vector<float> SlgCameraZoomRange{17.0f, 29.0f, 39.0f, 50.0f, 700.0f, 1000.0f};

  static std::span<const SettingField> Settings();

  void Unload() override;
  // Writes the rows of the last load, so that the packed file sets the settings again.
  void SaveBinary(core::BinaryWriter& writer) const override;

 protected:
  void OnLoaded() override;

 private:
  std::vector<SlgMapParameter> loadedRows_;
};

}  // namespace config
