// One season's settings (its ActivityParameter rows, by sName; nested in each ActivitySeason
// row): models, sounds, speeds, item ids, costs and texts of the season's activities, filled
// by name when the nest loads. The list with types and built-in defaults is
// ActivityParameterList.inc. The rows stay, so names that are no setting are answered too.
//
//   const config::ActivityParameterTable* p = season.ActivityParameterTable();
//   float t = p->MoveTime;                    // 15 unless a row names it
//   std::int32_t n = p->GetInt("ShopOpen");   // core::FormatException when it is no number
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/gen/ActivityParameterTableGen.h"

namespace config {

struct SettingField;

class ActivityParameterTable : public ActivityParameterTableGen {
 public:
#define AP_SETTING(T, Name, ...) T Name{__VA_ARGS__};
#include "config/ActivityParameterList.inc"
#undef AP_SETTING

  static std::span<const SettingField> Settings();

  using ActivityParameterTableGen::Get;
  // The sValue of the row named `key`; "" when none.
  std::string GetValue(std::string_view key) const;
  // GetValue(key) read as a decimal int32; core::FormatException when it is none (no row,
  // an empty text or not a number).
  std::int32_t GetInt(std::string_view key) const;

 protected:
  void OnLoaded() override;
};

}  // namespace config
