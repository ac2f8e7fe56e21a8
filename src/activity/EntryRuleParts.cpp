/*
 * Loads the season tables that entries depend on, and decides from a row's tags and the season's
 * times whether an entry is out. Both loaders end with true whether or not the data arrived, so
 * the readers check for a missing row or an unloaded table themselves. ActivitySystemUnlockTable
 * stands for all of a season's nested tables: LoadSeasonNests skips its work, and NestsLoaded
 * answers, by that one alone.
 */
#include "activity/EntryRuleParts.h"

#include <string>

#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "data/TableHelper.h"

namespace activity::detail_entries {

platform::Task<bool> LoadSeasonTable() {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  co_return true;
}

platform::Task<bool> LoadSeasonNests(std::int32_t season) {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  // Looked up after the await, since the row may not exist before it. The cast is needed to hand
  // the row to LoadNests as mutable.
  auto* row = const_cast<config::ActivitySeason*>(seasons.IsLoaded() ? seasons.Get(season) : nullptr);
  if (row && !(row->ActivitySystemUnlockTable() && row->ActivitySystemUnlockTable()->IsLoaded())) {
    co_await data::TableHelper::LoadNests(row, false);
  }
  co_return true;
}

bool NestsLoaded(std::int32_t season) {
  const config::ActivitySeason* row = ActivityTemplateHelper::GetSeasonConfig(season);
  return row && row->ActivitySystemUnlockTable() && row->ActivitySystemUnlockTable()->IsLoaded();
}

bool OutOfSeasonWindow(const config::SystemUnlock* row, std::int32_t season) {
  return RowHolds(row, config::ActivitySysTag::DurationTime) ? ActivityTemplateHelper::IsOutTime(season)
                                                             : ActivityTemplateHelper::IsOutCloseTime(season);
}

// A null row holds no tag, so it goes out at the close time.
bool OutOfPlayWindow(const config::SystemUnlock* row, std::int32_t season) {
  if (RowHolds(row, config::ActivitySysTag::DurationTime)) return ActivityTemplateHelper::IsOutTime(season);
  return ActivityTemplateHelper::IsOutCloseTime(season) && !RowHolds(row, config::ActivitySysTag::OutTimeMain);
}

void TakeKeyedSubId(std::int32_t season, std::string_view key, std::int32_t& subId) {
  const config::ActivitySeason* row = ActivityTemplateHelper::GetSeasonConfig(season);
  const config::ActivitySystemUnlockTable* table = row ? row->ActivitySystemUnlockTable() : nullptr;
  const config::ActivitySystemUnlock* entry = table && table->IsLoaded() ? table->Get(std::string(key)) : nullptr;
  if (entry) subId = entry->SubID;
}

}  // namespace activity::detail_entries
