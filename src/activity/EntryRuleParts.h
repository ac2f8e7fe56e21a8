// Small rules shared by the entry handler families' source files (not a public interface): row
// tags, node changes of this frame, the tables an entry waits for, the season-window rule and the
// sub id of a season's keyed entry row.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivitySysTag.h"
#include "config/SystemUnlock.h"
#include "core/GameAgent.h"
#include "platform/tasks/Task.h"

namespace activity::detail_entries {

inline bool RowHolds(const config::SystemUnlock* row, config::ActivitySysTag tag) {
  return row && (static_cast<std::int32_t>(row->ActivitySysTags) & static_cast<std::int32_t>(tag)) != 0;
}

// True when any of the nodes changed in this frame.
template <class... Nodes>
bool AnyDirty() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && (agent->Get<Nodes>().IsDirty() || ...);
}

inline bool SeasonDataDirty() {
  ActivityTemplateData* data = ActivityTemplateHelper::Data();
  return data && data->IsDirty();
}

inline bool Ask(const std::function<bool()>& slot) { return slot && slot(); }
inline bool Ask(const std::function<bool(std::int32_t)>& slot, std::int32_t id) { return slot && slot(id); }

// The ActivitySeason table.
platform::Task<bool> LoadSeasonTable();
// The season table, then the nested tables of the season's row (when it has one).
platform::Task<bool> LoadSeasonNests(std::int32_t season);

// The season's row is known and its nested tables are loaded.
bool NestsLoaded(std::int32_t season);

// The season-window rule of a play entry: a DurationTime row is out once the season stops
// playing, any other once the season has closed. A season without a running loop is never out.
bool OutOfSeasonWindow(const config::SystemUnlock* row, std::int32_t season);

// The play rule: as the season-window rule, except that an OutTimeMain row without DurationTime
// stays in past the close time.
bool OutOfPlayWindow(const config::SystemUnlock* row, std::int32_t season);

// Writes the SubID of the season's entry row named `key` into `subId`; leaves it as it was when
// the season row or the keyed row is missing.
void TakeKeyedSubId(std::int32_t season, std::string_view key, std::int32_t& subId);

}  // namespace activity::detail_entries
