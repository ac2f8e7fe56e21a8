/*
 * Fills five daily slots of HomeServices with lambdas that capture nothing. Each asks its helper
 * when called, so no data pointer is kept between calls.
 */
#include "game/DailyModesWiring.h"

#include "home/HomeServices.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/temple/TempleData.h"

namespace game {

void InstallDailyModes() {
  home::HomeServices::Daily& daily = home::HomeServices::Get().daily;
  daily.dungeonWarmup = [] {
    if (modes::DailyDungeonData* data = modes::DailyDungeonHelper::Data()) data->Warmup();
  };
  daily.dungeonToSweepOrChallenge = [] {
    // Null data answers false, so the entry shows nothing to do; otherwise one sweep or one
    // challenge is enough.
    const modes::DailyDungeonData* data = modes::DailyDungeonHelper::Data();
    return data && (data->AnyDungeonToSweep() || data->AnyDungeonToChallenge());
  };
  daily.dungeonChanged = [] {
    const modes::DailyDungeonData* data = modes::DailyDungeonHelper::Data();
    return data && data->IsDirty();
  };
  daily.templeRedPoint = [] { return modes::TempleHelper::GetRedPoint(); };
  daily.templeChanged = [] {
    // Asks for the Base flag alone, unlike the dungeon slot, which calls IsDirty without a flag.
    const modes::TempleData* data = modes::TempleHelper::Data();
    return data && data->IsDirty(modes::TempleDataFlag::Base);
  };
}

}  // namespace game
