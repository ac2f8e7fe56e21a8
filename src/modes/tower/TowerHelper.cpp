/*
 * Answers what the tower's screens need to know (which floors are cleared, what can be claimed or
 * bought, whether a fight may start) from the default agent's data, and sends the matching
 * requests. Progress, hearts and claims are only read here; a request does not change them
 * locally, so callers see the result once the data is updated. What is written here is the auto
 * challenge state: its flag, start time and fail count. Without an agent, reads fall back to 0 or
 * false and requests are dropped.
 */
#include "modes/tower/TowerHelper.h"

#include <algorithm>
#include <cmath>

#include "config/ConsumeTable.h"
#include "config/MapTable.h"
#include "config/TrialAwardTable.h"
#include "config/TrialTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/ServerNumber.h"
#include "data/params/ModesChapter.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/GroupOperateData.h"
#include "modes/tower/TowerData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/trial.pb.h"
#include "platform/tasks/Delay.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"

namespace modes {

namespace detail_TowerHelper {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::int32_t Counter(pbproto::PlayerValueType type) {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(type, 0) : 0;
}

// The highest floor cleared, 0 if there is no data. Floors up to this number count as cleared and
// the one after it is the next to fight.
std::int32_t T() { return TowerHelper::Data() ? TowerHelper::Data()->TrialId : 0; }

// Gives 0 while the table is not loaded; the level lists then come out empty and no fight starts.
std::int32_t MaxTrial() {
  const config::TrialTable& t = config::TrialTable::Instance();
  return t.IsLoaded() ? t.MaxTrial : 0;
}

// Both ends are included and the highest floor comes first: 3 to 7 gives 7, 6, 5, 4, 3. If from is
// above to, the result is empty.
std::vector<std::int32_t> Range(std::int32_t from, std::int32_t to) {
  std::vector<std::int32_t> out;
  for (std::int32_t f = to; f >= from; --f) out.push_back(f);
  return out;
}

void SendConsume(std::int32_t id, std::int32_t num) {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  pbproto::ConsumeRequest req;
  req.Id = id;
  req.Num = num;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

platform::Task<> DelayedConsume() {
  // A purchase scheduled after a battle goes out even when its screen has closed.
  co_await platform::Delay(0.3);
  // The agent is looked up after the wait, inside SendConsume, so nothing is sent if it has gone
  // in the meantime.
  SendConsume(TowerHelper::ConsumeId, 1);
}

}  // namespace detail_TowerHelper

// The pointer belongs to the agent. It is null without one, so callers check it and fetch it anew
// instead of keeping it.
TowerData* TowerHelper::Data() {
  core::GameAgentBase* agent = detail_TowerHelper::Agent();
  return agent ? &agent->Get<TowerData>() : nullptr;
}

void TowerHelper::ReqTrialByType(std::int32_t id, pbproto::TrialRequestType type) {
  core::GameAgentBase* agent = detail_TowerHelper::Agent();
  if (!agent) return;
  pbproto::TrialRequest req;
  req.reqType = type;
  req.Id = id;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// The id is 0 because a draw names no single award.
void TowerHelper::ReqTrialAward() { ReqTrialByType(0, pbproto::TrialRequestType::TrialRequestDraw); }
std::int32_t TowerHelper::CurrentAwardId() { return detail_TowerHelper::T(); }
bool TowerHelper::IsSuccess(std::int32_t id) { return detail_TowerHelper::T() >= id; }
// True for exactly one floor, the next one. The sum is made in 64 bits since adding 1 to the
// largest int would overflow.
bool TowerHelper::Unlock(std::int32_t id) { return id == std::int64_t{detail_TowerHelper::T()} + 1; }

// Takes a floor: 3 is the next to fight, 0 lies beyond it, 1 is cleared with its award unclaimed,
// 2 is claimed. With 20 cleared and claims up to 5, floor 21 gives 3, 22 gives 0, 10 gives 1 and 5
// gives 2. The order matters, as the last test is meaningful only for cleared floors.
std::int32_t TowerHelper::TrailState(std::int32_t id) {
  const std::int32_t t = detail_TowerHelper::T();
  if (id == std::int64_t{t} + 1) return 3;
  if (id > t) return 0;
  if (detail_TowerHelper::Counter(pbproto::PlayerValueType::PlayerValueTrialAward) < id) return 1;
  return 2;
}

std::int32_t TowerHelper::GetHeartNum() { return Data() ? Data()->Life : 0; }
bool TowerHelper::HasHeart() { return GetHeartNum() > 0; }
std::int64_t TowerHelper::GetStartTime() { return Data() ? Data()->StartTime : 0; }
bool TowerHelper::CanBattle() { return Data() && Data()->BattleNum < config::ParameterTable::TrialBattleTimes; }
// IsAward means the daily award has been taken, hence the negation; without data nothing can be
// drawn.
bool TowerHelper::CanAward() { return Data() && !Data()->IsAward; }
bool TowerHelper::AutoBuy() { return Data() && Data()->autoBuy; }

// Lists the cleared floor and the four above it, highest first: 10 cleared of 100 gives 14 down to
// 10. Before any floor is cleared the list is 4 down to 1, as there is no floor 0.
std::vector<std::int32_t> TowerHelper::GetLevelList() {
  const std::int32_t t = detail_TowerHelper::T();
  const std::int32_t max = detail_TowerHelper::MaxTrial();
  // Compared in 64 bits: the server's trial may be the int's largest.
  if (std::int64_t{t} + 3 < max) return detail_TowerHelper::Range(std::max(t, 1), t + 4);
  // Near the top the window stops moving and shows the last five floors: 97 cleared of 100 gives
  // 100 down to 96. A tower of fewer than five floors is listed whole.
  return detail_TowerHelper::Range(std::max(max - 4, 1), max);
}

// Like GetLevelList, but the window starts one floor below the cleared one: 10 cleared of 100
// gives 13 down to 9.
std::vector<std::int32_t> TowerHelper::GetPreLevelList() {
  const std::int32_t t = detail_TowerHelper::T();
  const std::int32_t max = detail_TowerHelper::MaxTrial();
  if (t >= 2 && std::int64_t{t} + 2 < max) return detail_TowerHelper::Range(t - 1, t + 3);
  // At floor 0 or 1 there is no floor below to show, so the window is fixed to the first four.
  if (t <= 1 && 3 < max) return detail_TowerHelper::Range(1, 4);
  return detail_TowerHelper::Range(std::max(max - 4, 1), max);
}

// Lists the floors of the award group that the next floor belongs to, last row first. The result
// is empty if the table is not loaded or no award has exactly the next floor as its Num.
std::vector<std::int32_t> TowerHelper::GetChapterLevelList() {
  const config::TrialAwardTable& table = config::TrialAwardTable::Instance();
  std::vector<std::int32_t> out;
  if (!table.IsLoaded()) return out;
  const std::int64_t next = std::int64_t{detail_TowerHelper::T()} + 1;
  const auto& rows = table.RawData();
  auto first = std::find_if(rows.begin(), rows.end(), [next](const config::TrialAward& r) { return r.Num == next; });
  if (first == rows.end()) return out;
  const std::int32_t group = first->Group;
  for (const config::TrialAward& row : rows) {
    if (row.Group < group) continue;
    // Stopping at the first higher group relies on the table being sorted by Group; a row of this
    // group placed after a higher one would be left out.
    if (row.Group > group) break;
    // Several awards may share a floor, which is listed once.
    if (std::find(out.begin(), out.end(), row.Num) == out.end()) out.push_back(row.Num);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// Takes an award id, not a floor, and compares by the floor in its row. The counter is the highest
// floor claimed, so it covers every award at or below it. With 20 cleared and claims up to 5, an
// award for floor 5 gives 2, for 10 gives 1 and for 30 gives 0. An unknown award counts as not
// reached.
std::int32_t TowerHelper::TowerRewardState(std::int32_t trialAwardId) {
  const config::TrialAwardTable& table = config::TrialAwardTable::Instance();
  const config::TrialAward* row = table.IsLoaded() ? table.Get(trialAwardId) : nullptr;
  if (!row) return 0;
  if (detail_TowerHelper::Counter(pbproto::PlayerValueType::PlayerValueTrialAward) >= row->Num) return 2;
  if (detail_TowerHelper::T() >= row->Num) return 1;
  return 0;
}

bool TowerHelper::HasAward() {
  const config::TrialAwardTable& table = config::TrialAwardTable::Instance();
  if (!table.IsLoaded()) return false;
  const std::int32_t t = detail_TowerHelper::T();
  for (const config::TrialAward& row : table.RawData()) {
    // The first award whose floor equals the cleared one decides, and the search ends there.
    if (row.Num == t) return TowerRewardState(row.ID) == 1;
  }
  return false;
}

namespace detail_TowerHelper {

// Compares the purchases made with the configured limit plus the player's bonus. A limit of 2 with
// a bonus of 1 allows three: at 2 purchases this is false, at 3 it is true.
bool AtMaxPurchases() {
  core::GameAgentBase* agent = Agent();
  const double extra =
      agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionTrailLifeBuyMax, 0) : 0.0;
  const std::int64_t allowed = core::ServerNumber::HeldSum<std::int64_t>(
      config::ParameterTable::TrialLifeBuyCount, core::ServerNumber::Or<std::int64_t>(extra, 0, "life buy addition"));
  return Counter(pbproto::PlayerValueType::PlayerValueTrialLifeBuy) >= allowed;
}

}  // namespace detail_TowerHelper

// True only when the hearts are gone as well, so a player who can still fight is not stopped by
// the limit. IsRealMaxBuy looks at the limit alone.
bool TowerHelper::IsMaxBuy() { return !HasHeart() && detail_TowerHelper::AtMaxPurchases(); }
bool TowerHelper::IsRealMaxBuy() { return detail_TowerHelper::AtMaxPurchases(); }

// Cost starts with the money's id and then the price. An unknown entry or one without both numbers
// counts as not affordable.
bool TowerHelper::IsEnoughBuy(std::int32_t consumeId) {
  const config::ConsumeTable& table = config::ConsumeTable::Instance();
  const config::Consume* row = table.IsLoaded() ? table.Get(consumeId) : nullptr;
  if (!row || row->Cost.size() < 2) return false;
  return hero::HeroServices::MoneyNum(row->Cost[0]) >= row->Cost[1];
}

// Tells whether a fight can be paid for with a heart at hand or one that can be bought. A used up
// limit is reported first, so its tip wins over the one about money. With needBuy off nothing is
// bought, but the tips still appear.
bool TowerHelper::CheckCanBuy(bool needBuy) {
  if (IsMaxBuy()) {
    ModeServices::ShowTip("TowerPsMaxDesc");
    return false;
  }
  if (HasHeart()) return true;
  if (IsEnoughBuy(ConsumeId)) {
    // Forget lets the purchase run on its own, so true is returned before the request has gone out
    // and before the heart has arrived.
    if (needBuy) detail_TowerHelper::DelayedConsume().Forget();
    return true;
  }
  ModeServices::ShowTip("TowerAutoNoCostTip");
  return false;
}

// Builds a new object on each call, which the caller owns.
std::unique_ptr<TrialGroupOperateData> TowerHelper::GetGroup() {
  return std::make_unique<TrialGroupOperateData>(pbproto::PlanDefine::PlanDefineTrial, false, pbproto::PlanDefine::PlanDefineMain,
                                                 false);
}

// True as soon as a free seat is reported, not only when the whole group is empty; 0 is read as no
// free seat.
bool TowerHelper::IsGroupEmpty() { return GetGroup()->GetEmptySeatID() != 0; }

// Returns true only once a fight or a skip has been asked for. The checks run in order and the
// first to fail shows its tip; a missing agent gives false without one.
bool TowerHelper::OnFightClicked() {
  core::GameAgentBase* agent = detail_TowerHelper::Agent();
  if (!agent) return false;
  if (IsGroupEmpty()) {
    ModeServices::ShowTip("GroupLack");
    return false;
  }
  if (!HasHeart()) {
    ModeServices::ShowTip("TowerHeartFail");
    return false;
  }
  // HeldSum is used in place of a plain + 1 because the cleared floor may be the largest int.
  const std::int32_t floor = core::ServerNumber::HeldSum(detail_TowerHelper::T(), 1);
  if (floor > detail_TowerHelper::MaxTrial()) {
    ModeServices::ShowTip("TrialMax");
    return false;
  }
  std::int64_t force = 0;
  for (const auto& hero : hero::HomeHeroHelper::GetSeatedHeroes(*agent, 2, 0)) {
    // Added up in 64 bits, with empty seats passed over.
    if (hero) force = core::ServerNumber::HeldSum<std::int64_t>(force, hero->Force);
  }
  // An unloaded table has been turned away by the MaxTrial check above, since its maximum reads as
  // 0.
  const config::Trial* row = config::TrialTable::Instance().Get(floor);
  const config::MapTable& maps = config::MapTable::Instance();
  const config::Map* map = row && maps.IsLoaded() ? maps.Get(row->MapId) : nullptr;
  float factor = 1.0f;
  if (map && agent->Get<player::PlayerData>().GetBattleRatio(pbproto::BattleType::BattleTrial) != 0) {
    // The map's ratio raises the force needed for a skip, and only while the player has a battle
    // ratio for the tower. A Ratio of 0.5 turns a SkipForce of 1000 into 1500.
    factor = 1.0f + map->Ratio;
  }
  const float skipForce = row ? static_cast<float>(row->SkipForce) : 0.0f;
  // Reaching the needed force exactly is enough. A floor without a row is never skipped and goes
  // to a normal battle.
  if (row && factor * skipForce <= static_cast<float>(force)) {
    BattleHelper::OpenSkip(pbproto::BattleType::BattleTrial, floor, 0);
  } else {
    BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleTrial, floor, 0);
  }
  return true;
}

bool TowerHelper::AllMonthCardActive() {
  const ModeServices& s = ModeServices::Get();
  return s.MonthCardActive() && s.ForeverCardActive();
}

// Returns whether auto challenge is on afterwards, so a switch can show the result directly. Each
// refusal also clears the flag, so it can't stay set from before.
bool TowerHelper::TrySetAutoChallenge(bool turnOn) {
  TowerData* data = Data();
  if (!data) return false;
  if (!turnOn) {
    data->autoChallenge = false;
    return false;
  }
  if (IsMaxBuy()) {
    ModeServices::ShowTip("TowerPsMaxDesc");
    data->autoChallenge = false;
    return false;
  }
  if (!HasHeart()) {
    // Without a heart, switching on needs autoBuy and enough money. The purchase is sent at once
    // here, unlike the delayed one in CheckCanBuy.
    if (data->autoBuy && IsEnoughBuy(ConsumeId)) {
      detail_TowerHelper::SendConsume(ConsumeId, 1);
    } else {
      ModeServices::ShowTip("TowerAutoNoCostTip");
      data->autoChallenge = false;
      return false;
    }
  }
  // The countdown in GetAutoChallengeTime runs from this moment.
  data->autoChallengeStartTime = core::GameTime::UnixTimeMilliseconds();
  data->autoChallenge = true;
  return true;
}

// Decides whether an auto challenge that is on goes on to another fight, and restarts its
// countdown if so. When CheckCanBuy refuses, its own tip is followed by the one about turning off,
// and the flag is cleared.
bool TowerHelper::CheckAutoChallenge(bool needBuy) {
  TowerData* data = Data();
  if (!data) return false;
  if (data->autoChallenge) {
    if (CheckCanBuy(needBuy)) {
      data->autoChallengeStartTime = core::GameTime::UnixTimeMilliseconds();
      return true;
    }
    ModeServices::ShowTip("AutoBattleTurnOff");
  }
  data->autoChallenge = false;
  return false;
}

// Call it after a lost fight. The first failure leaves the count at 1 and auto challenge on; the
// second turns it off and sets the count back to 0. Failures while it is off are not counted.
void TowerHelper::TurnOffAutoChallengeWhenFail() {
  TowerData* data = Data();
  if (!data) return;
  if (!data->autoChallenge) {
    data->failTime = 0;
    return;
  }
  data->failTime += 1;
  if (data->failTime >= 2) {
    data->failTime = 0;
    data->autoChallenge = false;
    ModeServices::ShowTip("DailyDungeonTurnOffAutoChallengeWhenFail");
  }
}

// Nothing in the counting above notices a win, so this must be called for the two failures to mean
// two in a row.
void TowerHelper::ResetTime() {
  if (TowerData* data = Data()) data->failTime = 0;
}

// Time left until the next automatic fight. Started at 10000 with a delay of 5 seconds, at 12000
// it gives 3000. It turns negative once the time has passed, so callers must accept values below
// zero.
std::chrono::milliseconds TowerHelper::GetAutoChallengeTime() {
  const std::int64_t start = Data() ? Data()->autoChallengeStartTime : 0;
  // The setting is in seconds and the clock in milliseconds.
  const std::int64_t delay = config::ClientParameterTable::DailyDungeonAutoChallengeTime * 1000;
  return std::chrono::milliseconds(start + delay - core::GameTime::UnixTimeMilliseconds());
}

bool TowerHelper::IsInAutoMode(pbproto::BattleType battleType) {
  switch (battleType) {
    // Normal and hard sections share the chapter's flag, so switching one switches the other.
    case pbproto::BattleType::BattleSection:
    case pbproto::BattleType::BattleHardSection:
      return ChapterHelper::Data() && ChapterHelper::Data()->autoChallenge;
    case pbproto::BattleType::BattleTrial:
      return Data() && Data()->autoChallenge;
    default:
      return false;
  }
}

// Sets the flag alone, with none of the checks, purchases or the start time of
// TrySetAutoChallenge. Battle types without an auto mode are ignored.
void TowerHelper::SetAuto(bool isAuto, pbproto::BattleType battleType) {
  switch (battleType) {
    case pbproto::BattleType::BattleSection:
    case pbproto::BattleType::BattleHardSection:
      if (ChapterHelper::Data()) ChapterHelper::Data()->autoChallenge = isAuto;
      break;
    case pbproto::BattleType::BattleTrial:
      if (Data()) Data()->autoChallenge = isAuto;
      break;
    default:
      break;
  }
}

// Reads the count that belongs to the battle type; types without an auto mode, and missing data,
// give 0.
std::int32_t TowerHelper::FailTime(pbproto::BattleType battleType) {
  switch (battleType) {
    case pbproto::BattleType::BattleSection:
    case pbproto::BattleType::BattleHardSection:
      return ChapterHelper::Data() ? ChapterHelper::Data()->failTime : 0;
    case pbproto::BattleType::BattleTrial:
      return Data() ? Data()->failTime : 0;
    default:
      return 0;
  }
}

}  // namespace modes
