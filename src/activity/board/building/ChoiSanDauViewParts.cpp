/*
 * Turns a page argument into its season row and parameter table, and loads the tables those
 * lookups read. LoadSeasonTables has to finish before Season and Params are relied on. The tap and
 * text helpers accept null objects, so a missing control is skipped.
 */
#include "activity/board/building/ChoiSanDauViewParts.h"

#include "activity/ActivityTemplateHelper.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "data/TableHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"

namespace activity::detail_ChoiSanDauView {

const config::ActivitySeason* Season(const ActParam& actParam) {
  return ActivityTemplateHelper::GetSeasonConfig(ChoiSanDauHelper::SeasonOf(actParam));
}

const config::ActivityParameterTable* Params(const ActParam& actParam) {
  const config::ActivitySeason* season = Season(actParam);
  return season ? season->ActivityParameterTable() : nullptr;
}

// The argument is taken by value, so the coroutine's own copy stays valid across the awaits. The
// season table comes first because the row holding the nested tables is looked up in it.
platform::Task<bool> LoadSeasonTables(ActParam actParam) {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) {
    platform::Task<> table = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
    co_await std::move(table);
  }
  const std::int32_t seasonId = ChoiSanDauHelper::SeasonOf(actParam);
  if (auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(seasonId))) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  // True is returned even when the season has no row, so callers still have to check Season for
  // null.
  co_return true;
}

void OnTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

platform::GComponent* AsComponent(platform::GObject* row) { return dynamic_cast<platform::GComponent*>(row); }

platform::GTextField* ChildText(platform::GObject* row, const char* name) {
  platform::GComponent* c = AsComponent(row);
  return c ? dynamic_cast<platform::GTextField*>(c->GetChild(name)) : nullptr;
}

}  // namespace activity::detail_ChoiSanDauView
