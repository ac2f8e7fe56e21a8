/*
 * Turns the stored start times into cooling deadlines and a stage number into its season state; it
 * takes the current time from the caller.
 */
#include "worldmap/model/SlgPlayerInfo.h"

#include <algorithm>

#include "config/rules/WorldMap.h"

namespace worldmap {

std::int64_t SlgPlayerInfo::GetTempCampCoolingEndTime() const {
  // Widened before the sum, so a late uint32 start time does not wrap.
  return static_cast<std::int64_t>(TempCampCancelBuildTime.Value()) + config::ParameterTable::SlgCancelMigrateColdTime;
}

std::int64_t SlgPlayerInfo::GetTempMigrateCampCoolingEndTime() const {
  return static_cast<std::int64_t>(MigrateCampWithMainCastleTime.Value()) + config::ParameterTable::SlgCancelMigrateColdTime;
}

std::int64_t SlgPlayerInfo::GetTempCampLeftCooling(std::int64_t now) const {
  // With an end of 1000, `now` 940 gives 60, and 1000 or later gives 0.
  return std::max<std::int64_t>(0, GetTempCampCoolingEndTime() - now);
}

void SlgPlayerInfo::Reset() {
  RandomMigrateCampTimes.SetValue(0);
  CentralCastleWorshipTimes.SetValue(0);
  MobilizeMonsterTimes.SetValue(0);
  OneTeamMonsterDailyTimes.SetValue(0);
  TempCampCancelBuildTime.SetValue(0);
  MigrateCampWithMainCastleTime.SetValue(0);
  SlgOneTeamDailyMonsterDefeatInfo.Clear();
  SlgMobilizeDailyMonsterDefeatInfo.Clear();
}

SeasonStageState SlgInfo::GetStageState(std::int32_t stage) const {
  // With current stage 3, stage 2 is Finished and 4 NotStarted.
  const std::int32_t current = CurrentStage.Value();
  if (stage == current) return SeasonStageState::Doing;
  return stage < current ? SeasonStageState::Finished : SeasonStageState::NotStarted;
}

}  // namespace worldmap
