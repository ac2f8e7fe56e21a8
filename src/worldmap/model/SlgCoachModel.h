// The player's three march teams (coaches) as models: the team's world record,
// its camp record (none while the team is locked), its running collection, the
// march it has on the map, and the sweep (a repeated monster attack) it runs by
// itself. The coach store has exactly the teams 1 to 3, made on first lookup.
//
//   auto team = slg.CoachStore.GetElement(2);
//   if (team->IsFree()) team->StartSweep(3, monsterTile, tag, level);
//   double seconds = team->GetArriveDuration(pbproto::SlgCoachTaskType::CoachTaskTypeAttackMonster, tile);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ModelStore.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "worldmap/world/TilePosHelper.h"

namespace worldmap {

class SlgCoachModel : public core::ModelElement<pbproto::SlgPlayerCoachInfoNotify> {
 public:
  struct SweepTask {
    std::int32_t TileIndex = 0;
    std::int32_t Tag = 0;
    std::int32_t Level = 0;
    // The last sweep request went out and the team has not been seen moving since.
    bool Departed = false;
    std::int32_t Value = 0;  // sweeps requested so far
    std::int32_t Max = 0;    // sweeps wanted; 0: no sweep
  };

  explicit SlgCoachModel(std::int32_t index) : Index(index) {}

  const std::int32_t Index;

  // The team's world record; a running sweep goes on when the team is free.
  bool SetData(const pbproto::SlgPlayerCoachInfoNotify& data) override;
  // The team's march on the map; null detaches it.
  bool SetData(std::shared_ptr<pbproto::SlgCoachInfoNotify> march);
  bool SetData(const pbproto::CampCoachInfo& campData);
  bool SetData(const pbproto::SlgCoachCollectStateProgressNotify& progress);
  // Attaches the march only when its Id is the record's CoachUid.
  void TrySetUnitInfo(const std::shared_ptr<pbproto::SlgCoachInfoNotify>& info);

  const pbproto::SlgPlayerCoachInfoNotify* Data() const { return _data ? &*_data : nullptr; }
  const pbproto::CampCoachInfo* CampData() const { return _campData ? &*_campData : nullptr; }
  const std::shared_ptr<pbproto::SlgCoachInfoNotify>& UnitInfo() const { return _unitInfo; }
  const std::optional<pbproto::SlgCoachCollectStateProgressNotify>& CollectStateProgressNotify() const { return _collect; }

  // Idle without a record; Batting while the attached march has not set off;
  // else the record's state. A change is announced (OnDataUpdate) when it is read.
  pbproto::SlgCoachState State();
  pbproto::SlgCoachState UpdateState();
  bool IsFree();
  bool IsUnLock() const { return _campData.has_value(); }

  std::int32_t TileIndex() const { return _data ? _data->TileIndex : 0; }
  SlgTilePos TilePos() const { return TilePosHelper::IndexToTile(TileIndex()); }

  std::int32_t CampId() const { return _campData ? _campData->CampId : 0; }
  double Speed() const { return _campData ? _campData->Speed : 0.0; }
  std::int64_t Power() const { return _campData ? _campData->Power : 0; }
  std::int64_t Burden() const { return _campData ? _campData->Burden : 0; }
  std::int64_t Stamina() const { return _campData ? _campData->Stamina : 0; }
  std::int64_t StaminaLimit() const { return _campData ? _campData->StaminaLimit : 0; }
  std::int64_t SoldierLimit() const { return _campData ? _campData->SoldierLimit : 0; }
  double CollectEfficient() const { return _campData ? _campData->CollectEfficient : 0.0; }
  std::int64_t GetDestructionValue() const { return _campData ? _campData->Destruction : 0; }
  std::int64_t GetSoldiersCount() const;
  // The heroes of the team's line-up (their uids); none without a plan.
  std::optional<std::vector<std::string>> GetHeroes() const;
  pbproto::PlanDefine GetPlanDefine() const;
  const pbproto::CampCoachSlot* GetSlotByHeroUid(const std::string& uid) const;

  // Seconds to reach the tile at the team's speed with its additions; 0
  // without camp data or speed.
  double GetArriveDuration(pbproto::SlgCoachTaskType type, std::int32_t tileIndex) const;
  double GetSpeedActionAddition(pbproto::SlgCoachTaskType type, std::int32_t tileIndex) const;

  void StartSweep(std::int32_t times, std::int32_t tileIndex, std::int32_t tag, std::int32_t level);
  void StopSweep() { _sweepTask.Max = 0; }
  // A lost fight ends the sweep.
  void OnCombatResult(const pbproto::SlgCombatResultNotify& notify);
  void UpdateSweep();
  bool IsSweep() const { return _sweepTask.Max >= 1 && _sweepTask.Value < _sweepTask.Max; }
  bool IsSweeping() const { return _sweepTask.Max >= 1 && _sweepTask.Max >= _sweepTask.Value; }
  const SweepTask& Sweep() const { return _sweepTask; }
  // Before a new login: every record, the march and the sweep go; the model stays.
  void ResetForLogin();

 private:
  std::optional<pbproto::SlgPlayerCoachInfoNotify> _data;
  std::optional<pbproto::CampCoachInfo> _campData;
  std::optional<pbproto::SlgCoachCollectStateProgressNotify> _collect;
  std::shared_ptr<pbproto::SlgCoachInfoNotify> _unitInfo;
  pbproto::SlgCoachState _state = pbproto::SlgCoachState::SlgCoachStateIdle;
  SweepTask _sweepTask;
};

class SlgCoachStore : public core::ModelStore<std::int32_t, pbproto::SlgPlayerCoachInfoNotify, SlgCoachModel> {
 public:
  static constexpr std::int32_t CoachCount = 3;
  using ModelStore::ModelStore;

  bool AnyCoachOutCamp();
  std::int32_t GetUnlockCount();
  ElementPtr GetByCampId(std::int32_t campId);
  ElementPtr GetByTileIndex(std::int32_t tileIndex);
  // The nearest free unlocked team; a tie keeps the lower index; null when none.
  ElementPtr GetNearestIdleCoach(std::int32_t tileIndex);

 protected:
  ElementPtr CreateElement(const std::int32_t& key, const pbproto::SlgPlayerCoachInfoNotify& data) override;
  // Only for 1 to 3.
  ElementPtr CreateElement(const std::int32_t& key) override;
  std::int32_t GetPrimaryKey(const pbproto::SlgPlayerCoachInfoNotify& data) const override { return data.Index; }
};

}  // namespace worldmap
