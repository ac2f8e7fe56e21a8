// The player's world-map counters and cooling timers (SlgPlayerInfo) and the
// world map's version and season stage (SlgInfo), both held by SlgData.
//
//   if (slg.PlayerInfo.GetTempCampLeftCooling(now) > 0) ShowCooling();
//   if (slg.Info.GetStageState(3) == worldmap::SeasonStageState::Doing) ...
#pragma once

#include <cstdint>

#include "core/MutableLiveData.h"
#include "core/ObservableDictionary.h"
#include "net/messages/IDirtyInfo.h"

namespace worldmap {

enum class TempCampState : std::int32_t { None = 0, Building = 1, Cooling = 2, Done = 3 };
enum class SeasonStageState : std::int32_t { Finished = 0, Doing = 1, NotStarted = 2 };

class SlgPlayerInfo {
 public:
  core::MutableLiveData<std::int32_t> RandomMigrateCampTimes;
  core::MutableLiveData<std::int32_t> CentralCastleWorshipTimes;
  core::MutableLiveData<std::int32_t> MobilizeMonsterTimes;
  core::MutableLiveData<std::int32_t> OneTeamMonsterDailyTimes;
  core::MutableLiveData<std::uint32_t> TempCampCancelBuildTime;
  core::MutableLiveData<std::uint32_t> MigrateCampWithMainCastleTime;
  // Monster tag to today's defeats by a single march team and by rallies.
  core::ObservableDictionary<std::int32_t, std::int32_t> SlgOneTeamDailyMonsterDefeatInfo;
  core::ObservableDictionary<std::int32_t, std::int32_t> SlgMobilizeDailyMonsterDefeatInfo;

  // TempCampCancelBuildTime + SlgCancelMigrateColdTime.
  std::int64_t GetTempCampCoolingEndTime() const;
  // MigrateCampWithMainCastleTime + SlgCancelMigrateColdTime.
  std::int64_t GetTempMigrateCampCoolingEndTime() const;
  // Seconds of the temporary-camp cooling left at `now`, never below 0.
  std::int64_t GetTempCampLeftCooling(std::int64_t now) const;
  // Counters and times to 0, both defeat dictionaries emptied.
  void Reset();
};

class SlgInfo : public pbproto::IDirtyInfo {
 public:
  core::MutableLiveData<std::int32_t> Version;
  core::MutableLiveData<std::uint32_t> StageStartTime;
  core::MutableLiveData<std::int32_t> CurrentStage;

  bool IsDirty() const override { return _isDirty; }
  void SetIsDirty(bool dirty) override { _isDirty = dirty; }
  void OnUpdate(const pbproto::IDirtyInfo*) override {}
  void ClearDirty() override {}

  // Doing for the current stage, Finished for a lower one, NotStarted for a higher one.
  SeasonStageState GetStageState(std::int32_t stage) const;

 private:
  bool _isDirty = false;
};

}  // namespace worldmap
