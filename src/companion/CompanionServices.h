// What the companion features need of subsystems built after them, filled at start-up by
// those that own it: the current activity season (the travel board's season). An empty
// slot answers the neutral value.
//
//   companion::CompanionServices::Get().activitySeasonId = [] { return activity::ActivityTemplateData::ActivitySeasonId; };
#pragma once

#include <cstdint>
#include <functional>

namespace companion {

struct CompanionServices {
  // ActivityTemplateData.ActivitySeasonId; -1 when empty.
  std::function<std::int32_t()> activitySeasonId;

  std::int32_t ActivitySeasonId() const { return activitySeasonId ? activitySeasonId() : -1; }

  static CompanionServices& Get();
  // Empties every slot (tests).
  static void Reset();
};

}  // namespace companion
