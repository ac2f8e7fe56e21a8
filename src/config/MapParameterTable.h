// The settings of one battle map (its MapParameter rows, by sName), filled by name when the
// map's nest loads; the rows stay, so Get also answers names that are no setting. Nested in
// each Map row.
//
//   const config::MapParameterTable* p = map.MapParameterTable();
//   float speed = p->WallEnergySpeed;          // 10 unless a row names it
//   std::string hp = p->Get("BossHp")->sValue; // any row
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "config/gen/MapParameterTableGen.h"

namespace config {

struct SettingField;

class MapParameterTable : public MapParameterTableGen {
 public:
  float WallEnergySpeed = 10.0f;
  float WallEnergyInitValue = 10.0f;
  float WallEnergyMaxValue = 100.0f;
  float BattleStartActTime = 5.0f;

  static std::span<const SettingField> Settings();

  using MapParameterTableGen::Get;
  // The sValue of the row named `key`; "" when none.
  std::string GetValue(std::string_view key) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
