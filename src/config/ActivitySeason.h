// A row of the ActivitySeason table (one season of one activity, by ID; registered as
// Tables::ActivitySeason). It owns the season's 80 nested tables, read from its folder
// "Activity/<ActivityID>-<Turn>/" when a screen needs them; after they load, the quest, draw
// pool and pass tables get the global ids the server uses.
//
//   co_await data::TableHelper::LoadNests(&season, false);
//   const config::ActivityQuest* q = season.ActivityQuestTable()->Get(globalQuestId);
#pragma once

#include "config/gen/ActivitySeasonGen.h"

namespace config {

class ActivitySeason : public ActivitySeasonGen {
 public:
  // Re-keys the nested tables that carry season-local ids, in list order. A season whose
  // global ids would leave the 32-bit range is logged and its tables keep their local ids.
  void Finish() override;
};

}  // namespace config
