/*
 * Holds the pushed hospital state next to a selection made on the client. A push replaces the
 * healing list, merges the wounded list by level and copies the cure times, but it leaves the
 * selection alone. The selection changes through the select methods and is emptied by OnReset.
 */
#include "camp/buildings/SlgBHospitalData.h"

#include <algorithm>

#include "core/GameDataNodeHelper.h"
#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"

namespace camp {

namespace {
pbproto::CampSoldier* FindLv(std::vector<pbproto::CampSoldier>& list, std::int32_t lv) {
  for (pbproto::CampSoldier& s : list) {
    if (s.Lv == lv) return &s;
  }
  return nullptr;
}
}  // namespace

void SlgBHospitalData::ResetSelect() {
  for (pbproto::CampSoldier& s : _soldierSelect) s.Count = 0;
}

std::int64_t SlgBHospitalData::GetSelectNum(std::int32_t lv) const {
  for (const pbproto::CampSoldier& s : _soldierSelect) {
    if (s.Lv == lv) return s.Count;
  }
  return 0;
}

// Replaces the count instead of adding to it: 20 and then 5 for the same level leaves 5. Neither
// the sign nor the number of wounded is checked here.
void SlgBHospitalData::SetSelectNum(std::int32_t lv, std::int64_t num) {
  if (pbproto::CampSoldier* s = FindLv(_soldierSelect, lv)) {
    s->Count = num;
    return;
  }
  pbproto::CampSoldier added;
  added.Lv = lv;
  added.Count = num;
  _soldierSelect.push_back(std::move(added));
}

// The result is not held at zero, so callers keep num within the selected count.
void SlgBHospitalData::ReduceSelectNum(std::int32_t lv, std::int64_t num) {
  if (pbproto::CampSoldier* s = FindLv(_soldierSelect, lv)) s->Count -= num;
}

std::int64_t SlgBHospitalData::GetSelectNum() const {
  std::int64_t sum = 0;
  for (const pbproto::CampSoldier& s : _soldierSelect) sum = core::ServerNumber::HeldSum<std::int64_t>(sum, s.Count);
  return sum;
}

// Overwrites the count of each wounded level, so a second call changes nothing.
void SlgBHospitalData::SelectAll() {
  for (const pbproto::CampSoldier& s : _soldiersInjured) SetSelectNum(s.Lv, s.Count);
}

void SlgBHospitalData::OnCampHospitalNotify(const pbproto::CampHospitalNotify& msg) {
  _soldiersHealing = msg.HealingSoldier;
  core::GameDataNodeHelper::AddOrUpdate(
      _soldiersInjured, msg.Soldier, msg.isInit,
      [](const pbproto::CampSoldier& a, const pbproto::CampSoldier& b) { return a.Lv == b.Lv; });
  auto empty = [](const pbproto::CampSoldier& s) { return s.Count < 1; };
  // Runs after the merge because a count of 0 is how an update removes a level: with 5 wounded at
  // level 1 and 20 at level 3, a push of 0 for level 3 leaves just level 1.
  std::erase_if(_soldiersInjured, empty);
  std::erase_if(_soldiersHealing, empty);
  std::stable_sort(_soldiersInjured.begin(), _soldiersInjured.end(),
                   [](const pbproto::CampSoldier& a, const pbproto::CampSoldier& b) { return a.Lv < b.Lv; });
  _startTime = msg.StartTime;
  _endTime = msg.EndTime;
  _speedUpSecond = msg.SpeedUpSecond;
  _lastGetTime = msg.LastHealTime;
  SetDirty();
}

void SlgBHospitalData::OnReset() {
  GameDataNode::OnReset();
  // Per-account state: a login as another player must not see these records.
  _soldiersInjured.clear();
  _soldiersHealing.clear();
  _soldierSelect.clear();
  _startTime = _endTime = _speedUpSecond = _lastGetTime = 0;
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBHospitalData, &camp::SlgBHospitalData::OnCampHospitalNotify)
