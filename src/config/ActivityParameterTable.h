// One season's settings (its ActivityParameter rows, by sName; nested in each ActivitySeason
// row): models, sounds, speeds, item ids, costs and texts of the season's activities, filled
// by name when the nest loads. The typed settings are split into groups by the screens that
// read them (config/activity_params/*.h, each with its list and built-in defaults), so that a
// new or changed setting rebuilds only its group's readers; a reader includes its group's
// header and reads through the group. The rows stay, so names that are no setting are answered
// too.
//
//   #include "config/activity_params/Seasons.h"
//   const config::ActivityParameterTable* p = season.ActivityParameterTable();
//   float t = p->Seasons().MoveTime;          // 15 unless a row names it
//   std::int32_t n = p->GetInt("ShopOpen");   // core::FormatException when it is no number
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "config/gen/ActivityParameterTableGen.h"

namespace config {

struct SettingField;
struct ActivitySeasonParameters;
struct ActivityDrawParameters;
struct ActivityBoardParameters;
struct ActivityAdventureParameters;
struct ActivityTradeParameters;

class ActivityParameterTable : public ActivityParameterTableGen {
 public:
  ActivityParameterTable();
  ~ActivityParameterTable() override;

  // The groups of typed settings; each is complete only through its own header.
  const ActivitySeasonParameters& Seasons() const { return *_seasons; }
  const ActivityDrawParameters& Draws() const { return *_draws; }
  const ActivityBoardParameters& Boards() const { return *_boards; }
  const ActivityAdventureParameters& Adventures() const { return *_adventures; }
  const ActivityTradeParameters& Trade() const { return *_trade; }

  // Every typed setting of every group, group by group in the order above.
  static std::span<const SettingField> Settings();

  using ActivityParameterTableGen::Get;
  // The sValue of the row named `key`; "" when none.
  std::string GetValue(std::string_view key) const;
  // GetValue(key) read as a decimal int32; core::FormatException when it is none (no row,
  // an empty text or not a number).
  std::int32_t GetInt(std::string_view key) const;

 protected:
  void OnLoaded() override;

 private:
  std::unique_ptr<ActivitySeasonParameters> _seasons;
  std::unique_ptr<ActivityDrawParameters> _draws;
  std::unique_ptr<ActivityBoardParameters> _boards;
  std::unique_ptr<ActivityAdventureParameters> _adventures;
  std::unique_ptr<ActivityTradeParameters> _trade;
};

}  // namespace config
