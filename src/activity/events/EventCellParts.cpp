/*
 * Loads the season table once and then the nested tables of one season row, so that a page can
 * await a single task before reading either.
 */
#include "activity/events/EventCellParts.h"

#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "data/TableHelper.h"

namespace activity::detail_EventCellParts {

platform::Task<> LoadSeasonTables(std::int32_t seasonId) {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) {
    platform::Task<> t = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
    co_await std::move(t);
  }
  if (seasonId == 0) co_return;
  // An unknown id gives null and loads nothing further.
  if (auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(seasonId))) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
}

}  // namespace activity::detail_EventCellParts
