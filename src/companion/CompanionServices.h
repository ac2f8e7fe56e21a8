// What the companion features need of subsystems built after them, filled at start-up by
// those that own it: the current activity season (the travel board's season) and a season's
// quest list (the trade road's quests). An empty
// slot answers the neutral value.
//
//   companion::CompanionServices::Get().activitySeasonId = [] { return activity::ActivityTemplateData::ActivitySeasonId; };
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "net/messages/quest.pb.h"

namespace companion {

struct CompanionServices {
  // ActivityTemplateData.ActivitySeasonId; -1 when empty.
  std::function<std::int32_t()> activitySeasonId;

  std::int32_t ActivitySeasonId() const { return activitySeasonId ? activitySeasonId() : -1; }
  // QuestTemplateViewHelper.GetQuestListByType(type, seasonId, sorted, -1): the season's quests
  // of one show type; none when empty.
  std::function<std::vector<pbproto::QuestInfo>(std::int32_t type, std::int32_t seasonId)> seasonQuests;

  std::vector<pbproto::QuestInfo> SeasonQuests(std::int32_t type, std::int32_t seasonId) const {
    return seasonQuests ? seasonQuests(type, seasonId) : std::vector<pbproto::QuestInfo>();
  }

  static CompanionServices& Get();
  // Empties every slot (tests).
  static void Reset();
};

}  // namespace companion
