/*
 * Keeps the daily dungeon progress pushed by the server and works out what can still be swept or
 * fought by joining it with the DailySection table. HandleNotify writes checked entries into the
 * models in _dungeons and marks the node dirty. Totals are not stored but looked up at each query
 * from the passed level's row. The helper works on the default agent's node, where the
 * auto-challenge state lives, and restarts the countdown each time the next level may be fought.
 */
#include "modes/dungeon/DailyDungeonData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/DailySectionTable.h"
#include "config/SectionTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/ServerNumber.h"
#include "data/params/ModesChapter.h"
#include "modes/ModeServices.h"
#include "modes/chapter/ChapterHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/dailysection.pb.h"
#include "player/PlayerData.h"
#include "unlock/SystemUnlockHelper.h"

namespace modes {

namespace detail_DailyDungeonData {

// One null check covers both an unloaded table and a missing row.
const config::DailySection* Row(std::int32_t id, std::int32_t level) {
  const config::DailySectionTable& t = config::DailySectionTable::Instance();
  return t.IsLoaded() ? t.Get(id, level) : nullptr;
}

}  // namespace detail_DailyDungeonData

using detail_DailyDungeonData::Row;

// ---- the model ----

DailyDungeonModel::DailyDungeonModel(std::int32_t id) : ID(id), SystemName("DailyDungeon_" + std::to_string(id)) {}

// Has no first-level fallback, unlike the challenge count: dungeon 7 before its first clear can
// have challenges but, without a level-0 row, no sweeps.
std::int32_t DailyDungeonModel::GetTotalSweepTimes() const {
  const config::DailySection* row = Row(ID, PassedLevel);
  return row ? row->AwardCount : 0;
}

// The floor keeps a count above the row's from showing as negative: 4 allowed and 6 used gives 0,
// not -2.
std::int32_t DailyDungeonModel::GetLeftSweepTimes() const { return std::max(0, GetTotalSweepTimes() - SweepTimes); }

std::int32_t DailyDungeonModel::GetTotalChallengeTimes() const {
  // Dungeon 7 has no level-0 row: before its first clear its first level's count holds. The
  // others give their level-0 row's count (none without that row).
  const config::DailySection* row = Row(ID, ID == 7 ? std::max(PassedLevel, 1) : PassedLevel);
  return row ? row->ChallengeCount : 0;
}

std::int32_t DailyDungeonModel::GetLeftChallengeTimes() const { return std::max(0, GetTotalChallengeTimes() - ChallengeTimes); }

bool DailyDungeonModel::IsPassChapter() const {
  // The sum cannot overflow for a level taken from SetData, which stops one below the int maximum.
  const config::DailySection* next = Row(ID, PassedLevel + 1);
  return next && ChapterHelper::LastSection() >= next->PreSectionID;
}

bool DailyDungeonModel::CheckChallenge(std::int32_t level, const config::Section** unlockSection) const {
  // Cleared first, so a pointer reused across calls never shows an earlier section. With section
  // 15 as the last cleared, a level that needs 20 returns false and hands out section 20; a level
  // without a row returns false and leaves null.
  if (unlockSection) *unlockSection = nullptr;
  const config::DailySection* row = Row(ID, level);
  if (!row) return false;
  if (ChapterHelper::LastSection() >= row->PreSectionID) return true;
  if (unlockSection) {
    const config::SectionTable& sections = config::SectionTable::Instance();
    *unlockSection = sections.IsLoaded() ? sections.Get(row->PreSectionID) : nullptr;
  }
  return false;
}

bool DailyDungeonModel::IsUnlock(bool showTip) const {
  return unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), SystemName, showTip);
}

std::string DailyDungeonModel::GetLockTip() const {
  const config::SystemUnlockTable& t = config::SystemUnlockTable::Instance();
  const config::SystemUnlock* row = t.IsLoaded() ? t.Get(SystemName) : nullptr;
  return row ? std::string(row->Desc) : std::string();
}

bool DailyDungeonModel::IsMaxLevel() const {
  const config::DailySectionTable& t = config::DailySectionTable::Instance();
  if (!t.IsLoaded()) return false;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without an agent the season counts as 1. The season matters only here: IsPassChapter and
  // CheckChallenge ask just whether the level has a row.
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().GetSeasonID() : 1;
  const config::DailySection* top = t.GetMaxLevel(ID, season);
  return top && PassedLevel >= top->Index;
}

const std::string& DailyDungeonModel::GetPoster() {
  // Built at the first call and kept, so a later change of ID would not reach it.
  if (_poster.empty()) _poster = "ui://DailyDungeon/img_poster_" + std::to_string(ID);
  return _poster;
}

void DailyDungeonModel::SetData(const pbproto::DailySectionInfo& info) {
  // The screens count on from the passed level and take the counts from the table's: a level or
  // count outside [0, int maximum) refuses the whole entry and the model keeps what it had.
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max() - 1;
  // All three values are converted before the first is stored, so a bad challenge count cannot
  // leave a new level beside old counts.
  const auto level = core::ServerNumber::To<std::int32_t>(info.Index, "daily dungeon passed level", 0, kTop);
  const auto sweeps = core::ServerNumber::To<std::int32_t>(info.AwardCount, "daily dungeon sweep count", 0, kTop);
  const auto fights = core::ServerNumber::To<std::int32_t>(info.BattleCount(), "daily dungeon challenge count", 0, kTop);
  if (!level || !sweeps || !fights) return;
  PassedLevel = *level;
  SweepTimes = *sweeps;
  ChallengeTimes = *fights;
  IsDirty = true;
}

// ---- the node ----

void DailyDungeonData::HandleNotify(const pbproto::DailySectionNotify& notify) {
  // Reset only marks a model dirty, so a dungeon missing from an init push keeps its level and
  // counts.
  if (notify.isInit) {
    for (auto& [id, model] : _dungeons) model.Reset();
  }
  // An unknown id gets a model here, which stays at its zero defaults if SetData refuses the
  // entry.
  for (const auto& info : notify.infoList) GetModel(info.ID).SetData(info);
  SetDirty();
}

// The first id is the map key, the second the constructor argument, used only when the key is new.
// Map nodes do not move, so references and the pointers from GetModels survive later insertions.
DailyDungeonModel& DailyDungeonData::GetModel(std::int32_t id) { return _dungeons.try_emplace(id, id).first->second; }

std::vector<DailyDungeonModel*> DailyDungeonData::GetModels() {
  std::vector<DailyDungeonModel*> out;
  out.reserve(_dungeons.size());
  for (auto& [id, model] : _dungeons) out.push_back(&model);
  return out;
}

void DailyDungeonData::Warmup() {
  const config::DailySectionTable& t = config::DailySectionTable::Instance();
  if (!t.IsLoaded()) return;
  // Models that pushes have already filled are left untouched.
  for (std::int32_t id : t.IDList()) GetModel(id);
}

bool DailyDungeonData::AnyDungeonUnlockSweep() const {
  return std::any_of(_dungeons.begin(), _dungeons.end(), [](const auto& e) { return e.second.PassedLevel > 0; });
}

bool DailyDungeonData::AnyDungeonToSweep() const {
  return std::any_of(_dungeons.begin(), _dungeons.end(), [](const auto& e) {
    // The level test is needed because a level-0 row may have an AwardCount of its own.
    return e.second.PassedLevel >= 1 && e.second.SweepTimes < e.second.GetTotalSweepTimes();
  });
}

bool DailyDungeonData::AnyDungeonToChallenge() const {
  return std::any_of(_dungeons.begin(), _dungeons.end(), [](const auto& e) {
    const DailyDungeonModel& m = e.second;
    // Passing false keeps this query from showing a lock message.
    return m.GetLeftChallengeTimes() > 0 && m.IsPassChapter() && m.IsUnlock(false);
  });
}

void DailyDungeonData::OnClearDirty() {
  for (auto& [id, model] : _dungeons) model.ClearDirty();
}

// ---- the helper ----

DailyDungeonData* DailyDungeonHelper::Data() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<DailyDungeonData>() : nullptr;
}

// Changes no local count: SweepTimes moves only when a push brings the new value.
void DailyDungeonHelper::Sweep(const std::vector<std::int32_t>& ids) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::DailySectionRequest req;
  req.reqType = pbproto::DailySectionRequestType::DailySectionRequestDraw;
  req.Id = ids;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

bool DailyDungeonHelper::TrySetAutoChallenge(DailyDungeonModel& model, bool turnOn) {
  DailyDungeonData* data = Data();
  if (!data) return false;
  // Looks at the level after the passed one: at passed level 1, level 2 must have a row and its
  // section be cleared. Turning off skips both branches and so shows no tip.
  if (turnOn && model.CheckChallenge(core::ServerNumber::HeldSum(model.PassedLevel, 1))) {
    data->autoChallengeStartTime = core::GameTime::UnixTimeMilliseconds();
    data->autoChallenge = true;
    return true;
  }
  if (turnOn) ModeServices::ShowTip("DailyDungeonUnableToTurnOnAutoChallenge");
  data->autoChallenge = false;
  return false;
}

bool DailyDungeonHelper::CheckAutoChallenge(DailyDungeonModel& model) {
  DailyDungeonData* data = Data();
  if (!data) return false;
  // The tip sits inside this branch, so a call with the loop already off stays silent.
  if (data->autoChallenge) {
    if (model.CheckChallenge(core::ServerNumber::HeldSum(model.PassedLevel, 1))) {
      data->autoChallengeStartTime = core::GameTime::UnixTimeMilliseconds();
      return true;
    }
    ModeServices::ShowTip("DailyDungeonTurnOffAutoChallengeWhenUnlock");
  }
  data->autoChallenge = false;
  return false;
}

void DailyDungeonHelper::TurnOffAutoChallengeWhenFail() {
  DailyDungeonData* data = Data();
  if (!data || !data->autoChallenge) return;
  data->autoChallenge = false;
  ModeServices::ShowTip("DailyDungeonTurnOffAutoChallengeWhenFail");
}

std::chrono::milliseconds DailyDungeonHelper::GetAutoChallengeTime() {
  // Without a node the start is 0, which makes the result far negative and reads as run out.
  const std::int64_t start = Data() ? Data()->autoChallengeStartTime : 0;
  // Turns seconds into milliseconds: a setting of 5 with a start 2000 ms ago leaves 3000.
  const std::int64_t delay = config::ClientParameterTable::DailyDungeonAutoChallengeTime * 1000;
  return std::chrono::milliseconds(start + delay - core::GameTime::UnixTimeMilliseconds());
}

}  // namespace modes

// Connects the pushes to the node; without it the models would keep their defaults.
NET_PROTO_EVENTS(modes::DailyDungeonData, &modes::DailyDungeonData::HandleNotify)
