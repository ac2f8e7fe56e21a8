/*
 * Works out a march team's state, travel time and repeated attacks from records that each replace
 * the one before and announce an update. The state is worked out anew at each read, since it
 * depends on the clock as well as on the record, so a mere read can announce a change. A sweep has
 * no timer here: it is pushed on when it starts and whenever a new world record arrives. The store
 * functions walk the teams 1 to CoachCount and answer questions over all of them.
 */
#include "worldmap/model/SlgCoachModel.h"

#include <cmath>

#include "config/SlgCoachSpeed.h"
#include "config/SlgCoachSpeedTable.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "player/AdditionData.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"

namespace worldmap {

bool SlgCoachModel::SetData(const pbproto::SlgPlayerCoachInfoNotify& data) {
  _data = data;
  OnDataUpdate();
  // Runs after the new record is in place, because the sweep reads the state from it to tell
  // whether the team has left or is free again.
  UpdateSweep();
  return true;
}

bool SlgCoachModel::SetData(std::shared_ptr<pbproto::SlgCoachInfoNotify> march) {
  _unitInfo = std::move(march);
  OnDataUpdate();
  return true;
}

bool SlgCoachModel::SetData(const pbproto::CampCoachInfo& campData) {
  _campData = campData;
  OnDataUpdate();
  return true;
}

bool SlgCoachModel::SetData(const pbproto::SlgCoachCollectStateProgressNotify& progress) {
  _collect = progress;
  OnDataUpdate();
  return true;
}

void SlgCoachModel::TrySetUnitInfo(const std::shared_ptr<pbproto::SlgCoachInfoNotify>& info) {
  if (!info || !_data || info->Id != _data->CoachUid) return;
  _unitInfo = info;
  OnDataUpdate();
}

// With a record that says Moving and a march whose MoveStartTime is 1000, a read at second 999
// gives Batting and a read at 1000 gives Moving, without any new message.
pbproto::SlgCoachState SlgCoachModel::UpdateState() {
  pbproto::SlgCoachState state = pbproto::SlgCoachState::SlgCoachStateIdle;
  if (_data) {
    state = _data->State;
    if (_unitInfo && core::GameTime::UnixTimeSeconds() < static_cast<std::int64_t>(_unitInfo->MoveStartTime)) {
      state = pbproto::SlgCoachState::SlgCoachStateBatting;
    }
  }
  if (state != _state) {
    // Stored before the announcement, so that a listener that reads State() meanwhile finds it
    // already current and does not announce it again.
    _state = state;
    OnDataUpdate();
  }
  return state;
}

pbproto::SlgCoachState SlgCoachModel::State() { return UpdateState(); }

bool SlgCoachModel::IsFree() {
  const pbproto::SlgCoachState s = State();
  return s == pbproto::SlgCoachState::SlgCoachStateIdle || s == pbproto::SlgCoachState::SlgCoachStateStationed;
}

std::int64_t SlgCoachModel::GetSoldiersCount() const { return _campData ? SlgBuildingHelper::GetSoldierNum(*_campData) : 0; }

std::optional<std::vector<std::string>> SlgCoachModel::GetHeroes() const { return SlgBuildingHelper::GetCoachPlan(CampId()); }

pbproto::PlanDefine SlgCoachModel::GetPlanDefine() const {
  switch (Index) {
    case 1:
      return pbproto::PlanDefine::PlanDefineCampCoach1;
    case 2:
      return pbproto::PlanDefine::PlanDefineCampCoach2;
    case 3:
      return pbproto::PlanDefine::PlanDefineCampCoach3;
    default:
      return pbproto::PlanDefine::PlanDefineMax;
  }
}

// The pointer leads into the camp record held here, so it must not be kept past the next camp
// record or ResetForLogin.
const pbproto::CampCoachSlot* SlgCoachModel::GetSlotByHeroUid(const std::string& uid) const {
  if (!_campData) return nullptr;
  for (const pbproto::CampCoachSlot& slot : _campData->CampCoachSlots) {
    if (slot.HeroUid == uid) return &slot;
  }
  return nullptr;
}

double SlgCoachModel::GetArriveDuration(pbproto::SlgCoachTaskType type, std::int32_t tileIndex) const {
  if (!_campData || !(_campData->Speed > 0)) return 0.0;
  // The speed and the speed-ups are the server's: a speed-up of -100 % or less, or a rate that is
  // no number, gives no time (as a speed of 0 does) instead of a division by zero or a negative
  // time. A speed near zero gives a time past any span, which the formatting holds at its end.
  const double rate = _campData->Speed * (1.0 + GetSpeedActionAddition(type, tileIndex));
  if (!(rate > 0) || !std::isfinite(rate)) return 0.0;
  const SlgTilePos from = TilePosHelper::IndexToTile(TileIndex()), to = TilePosHelper::IndexToTile(tileIndex);
  const float dx = static_cast<float>(from.x - to.x), dy = static_cast<float>(from.y - to.y);
  const float distance = std::sqrt(dx * dx + dy * dy);
  return static_cast<double>(distance) / rate;
}

// The sum is a fraction of the base speed (0.5 is half as fast again). Each missing piece ends the
// sum early: no row gives 0, no agent or no owning castle leaves what was added so far.
double SlgCoachModel::GetSpeedActionAddition(pbproto::SlgCoachTaskType type, std::int32_t tileIndex) const {
  const config::SlgCoachSpeedTable& table = config::SlgCoachSpeedTable::Instance();
  const config::SlgCoachSpeed* row = table.IsLoaded() ? table.Get(static_cast<std::int32_t>(type)) : nullptr;
  if (!row) return 0.0;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return row->BaseSpeedUp;
  double addition = row->BaseSpeedUp;
  if (player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionSlgMonsterCoachSpeedUp, 0) >= 2) {
    addition += row->SeasonCardSpeedUp;
  }
  SlgData& slg = agent->Get<SlgData>();
  auto castle = slg.CastleStore.FindOwningCastleForTile(tileIndex);
  if (!castle) return addition;
  // A castle without a record is asked about with an empty clan uid.
  const pbproto::SlgAlignment alignment = slg.GetAlignment("", castle->Info() ? castle->Info()->OccupyClanUid : std::string());
  if (type == pbproto::SlgCoachTaskType::CoachTaskTypeAttackCastle && alignment == pbproto::SlgAlignment::Enemy) {
    addition += player::AdditionHelper::GetAdditionValue(
        *agent, pbproto::AdditionType::AdditionCampCoachHeroAttrAttackInEnemyLandPct, 312);
  }
  // An assist would gain the support addition only for the alignment Self of
  // an empty player uid, which never happens: assists get none.
  return addition;
}

// Replaces a sweep still running and counts from 0 again. A free team sends its first request
// within this call; with times 0 or less nothing is sent.
void SlgCoachModel::StartSweep(std::int32_t times, std::int32_t tileIndex, std::int32_t tag, std::int32_t level) {
  _sweepTask = SweepTask{tileIndex, tag, level, false, 0, times};
  UpdateSweep();
}

// Max 0 makes UpdateSweep return at once. Only IsWin is read, so the caller must pass on just the
// fights that concern this team.
void SlgCoachModel::OnCombatResult(const pbproto::SlgCombatResultNotify& notify) {
  if (!notify.IsWin) _sweepTask.Max = 0;
}

// One step of the sweep. For Max 2: a free team sends request 1 and sets Departed; a later step
// that sees it Moving clears Departed; the next step that finds it free sends request 2, after
// which Value equals Max and nothing more goes out.
void SlgCoachModel::UpdateSweep() {
  if (_sweepTask.Value >= _sweepTask.Max) return;
  if (!_sweepTask.Departed) {
    if (!IsFree()) return;
    // Until the team is seen moving, Departed keeps further records that still show it free from
    // sending the same sweep twice.
    _sweepTask.Departed = true;
    ++_sweepTask.Value;
    SlgDataHelper::Sweep(Index, _sweepTask.TileIndex, _sweepTask.Value, _sweepTask.Tag, _sweepTask.Level);
    return;
  }
  if (State() == pbproto::SlgCoachState::SlgCoachStateMoving) _sweepTask.Departed = false;
}

void SlgCoachModel::ResetForLogin() {
  _data.reset();
  _campData.reset();
  _collect.reset();
  _unitInfo = nullptr;
  // Set directly, so the next State() finds no change; the single update at the end covers the
  // whole reset.
  _state = pbproto::SlgCoachState::SlgCoachStateIdle;
  _sweepTask = SweepTask{};
  OnDataUpdate();
}

// ---- SlgCoachStore ----

SlgCoachStore::ElementPtr SlgCoachStore::CreateElement(const std::int32_t&, const pbproto::SlgPlayerCoachInfoNotify& data) {
  // Refuses an index outside the fixed teams, so a stray record makes no model.
  if (data.Index < 1 || data.Index > CoachCount) return nullptr;
  auto model = std::make_shared<SlgCoachModel>(data.Index);
  model->SetData(data);
  return model;
}

SlgCoachStore::ElementPtr SlgCoachStore::CreateElement(const std::int32_t& key) {
  if (key < 1 || key > CoachCount) return nullptr;
  return std::make_shared<SlgCoachModel>(key);
}

// A stationed team counts as out of camp here, although IsFree() takes it as ready for a new task.
bool SlgCoachStore::AnyCoachOutCamp() {
  for (std::int32_t i = 1; i <= CoachCount; ++i) {
    auto team = GetElement(i);
    if (team && team->IsUnLock() && team->State() != pbproto::SlgCoachState::SlgCoachStateIdle) return true;
  }
  return false;
}

std::int32_t SlgCoachStore::GetUnlockCount() {
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= CoachCount; ++i) {
    auto team = GetElement(i);
    if (team && team->IsUnLock()) ++count;
  }
  return count;
}

// A locked team answers CampId 0, so asking for 0 finds the first locked team.
SlgCoachStore::ElementPtr SlgCoachStore::GetByCampId(std::int32_t campId) {
  for (std::int32_t i = 1; i <= CoachCount; ++i) {
    auto team = GetElement(i);
    if (team && team->CampId() == campId) return team;
  }
  return nullptr;
}

SlgCoachStore::ElementPtr SlgCoachStore::GetByTileIndex(std::int32_t tileIndex) {
  for (std::int32_t i = 1; i <= CoachCount; ++i) {
    auto team = GetElement(i);
    if (team && team->TileIndex() == tileIndex) return team;
  }
  return nullptr;
}

SlgCoachStore::ElementPtr SlgCoachStore::GetNearestIdleCoach(std::int32_t tileIndex) {
  ElementPtr kept;
  float best = 0;
  const SlgTilePos target = TilePosHelper::IndexToTile(tileIndex);
  for (std::int32_t i = 1; i <= CoachCount; ++i) {
    auto team = GetElement(i);
    if (!team || !team->IsUnLock() || !team->IsFree()) continue;
    const SlgTilePos at = team->TilePos();
    const float dx = static_cast<float>(at.x - target.x), dy = static_cast<float>(at.y - target.y);
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The test on kept lets the first candidate in whatever its distance, so the starting 0 in
    // best is never compared. Distances 5, 5 and 3 pick team 3; 5, 5 and 9 pick team 1.
    if (!kept || distance < best) {
      kept = team;
      best = distance;
    }
  }
  return kept;
}

}  // namespace worldmap
