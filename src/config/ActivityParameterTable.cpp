/*
 * Fills a season's typed settings from its name and value rows, and answers rows by name as text
 * or as a number. Each entry of the settings list joins a name to a function that finds the field
 * inside a given table and to a converter for the field's type, so one static list serves every
 * table object. Once the rows have loaded, they are applied through that list to the group
 * objects, which the constructor has already made.
 */
#include "config/ActivityParameterTable.h"

#include <limits>
#include <type_traits>
#include <utility>

#include "config/SettingFields.h"
#include "config/activity_params/Adventure.h"
#include "config/activity_params/Boards.h"
#include "config/activity_params/Draws.h"
#include "config/activity_params/Seasons.h"
#include "config/activity_params/Trade.h"
#include "core/Exceptions.h"
#include "core/StringConvert.h"

namespace config {

namespace {

// A setting of one group of the table at `owner`: `Group` is the table's pointer to the group.
template <auto Group, auto Member>
constexpr SettingField GroupSetting(std::string_view name) {
  using G = typename std::remove_reference_t<decltype(*(std::declval<ActivityParameterTable&>().*Group))>;
  using T = std::remove_reference_t<decltype(std::declval<G&>().*Member)>;
  // Both member pointers are template arguments, so the lambda captures nothing. The cast from
  // void* is unchecked: `owner` must point at an ActivityParameterTable.
  return SettingField{name,
                      [](void* owner) -> void* { return &((*(static_cast<ActivityParameterTable*>(owner)->*Group)).*Member); },
                      &ConvertSetting<T>};
}

}  // namespace

ActivityParameterTable::ActivityParameterTable()
    : _seasons(std::make_unique<ActivitySeasonParameters>()),
      _draws(std::make_unique<ActivityDrawParameters>()),
      _boards(std::make_unique<ActivityBoardParameters>()),
      _adventures(std::make_unique<ActivityAdventureParameters>()),
      _trade(std::make_unique<ActivityTradeParameters>()) {}

// Defined here, where the group headers are included, because unique_ptr needs the complete group
// types to delete them.
ActivityParameterTable::~ActivityParameterTable() = default;

std::span<const SettingField> ActivityParameterTable::Settings() {
  using T = ActivityParameterTable;
  // Each .inc list is expanded under its own AP_SETTING, which has to be undefined before the next
  // group defines it again.
  static const SettingField kFields[] = {
#define AP_SETTING(Type, Name, ...) GroupSetting<&T::_seasons, &ActivitySeasonParameters::Name>(#Name),
#include "config/activity_params/Seasons.inc"
#undef AP_SETTING
#define AP_SETTING(Type, Name, ...) GroupSetting<&T::_draws, &ActivityDrawParameters::Name>(#Name),
#include "config/activity_params/Draws.inc"
#undef AP_SETTING
#define AP_SETTING(Type, Name, ...) GroupSetting<&T::_boards, &ActivityBoardParameters::Name>(#Name),
#include "config/activity_params/Boards.inc"
#undef AP_SETTING
#define AP_SETTING(Type, Name, ...) GroupSetting<&T::_adventures, &ActivityAdventureParameters::Name>(#Name),
#include "config/activity_params/Adventure.inc"
#undef AP_SETTING
#define AP_SETTING(Type, Name, ...) GroupSetting<&T::_trade, &ActivityTradeParameters::Name>(#Name),
#include "config/activity_params/Trade.inc"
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
  // The int32 limits go to the parser, so that the cast at the end does not cut a larger value.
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
  // The pairs are views into the rows' own strings, so _data must not change until they have been
  // applied.
  for (const ActivityParameter& row : _data) rows.emplace_back(row.sName, row.sValue);
  ApplySettingRows("ActivityParameterTable", Settings(), this, rows, true);
}

}  // namespace config
