/*
 * Keeps the temple progress the server pushes and answers the temple rules from it: attempts and
 * sweeps left, levels, rewards, rankings and red dots. The two handlers, bound at the end, write
 * the node and mark which part changed. The static helpers keep nothing themselves; they combine
 * the default agent's node with the config tables on each call. Without an agent or a loaded
 * table, the figures fall back to neutral values such as 0, 1 or null.
 */
#include "modes/temple/TempleData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/SystemUnlockID.h"
#include "config/TempleLevelTable.h"
#include "config/TempleTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ModesTemple.h"
#include "hero/data/HeroPlanHelper.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupOperateData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/enums.pb.h"
#include "net/messages/temple.pb.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "player/UserLocalStorageHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace modes {

namespace detail_TempleData {

constexpr const char* kDailyKey = "TempleDailyRedPoint";

std::int32_t Season() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerData>().GetSeasonID() : 1;
}

// Without an agent the extra is 0, which leaves just the daily base from the config in the limits
// below.
std::int32_t Addition(pbproto::AdditionType type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? player::AdditionHelper::GetAdditionCount(*agent, type, 0) : 0;
}

// Null until the table is loaded; LevelRow and SeasonCap turn that into null and 0 for their
// callers.
const config::TempleLevelTable* Levels() {
  const config::TempleLevelTable& t = config::TempleLevelTable::Instance();
  return t.IsLoaded() ? &t : nullptr;
}

const config::TempleLevel* LevelRow(pbproto::HeroRaceType type, std::int32_t level) {
  const config::TempleLevelTable* t = Levels();
  return t ? t->GetLevel(static_cast<std::int32_t>(type), level) : nullptr;
}

std::int32_t SeasonCap(pbproto::HeroRaceType type) {
  const config::TempleLevelTable* t = Levels();
  return t ? t->GetSeasonMaxLevel(static_cast<std::int32_t>(type), Season()) : 0;
}

// The five races are 1 to 5. The ranking conversion depends on this range, as it only adds a fixed
// offset.
bool ValidRace(pbproto::HeroRaceType type) {
  const auto v = static_cast<std::int32_t>(type);
  return v >= 1 && v <= 5;
}

// Any plan of the temple unsaved, naming a hero no longer owned, or short of wall skills.
bool LineupNeedsAttention(pbproto::HeroRaceType type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // A race outside the five would become plan 0 with a warning in the log, so GetRedPoint checks
  // today's race before it asks.
  return agent && hero::HeroPlanHelper::CheckGroupNum(*agent, {TempleHelper::GetGroupType(type)});
}

}  // namespace detail_TempleData

using namespace detail_TempleData;

// ---- the node ----

TempleData::TempleData() = default;
TempleData::~TempleData() = default;

void TempleData::HandleBase(const pbproto::TempleBaseNotify& msg) {
  PassedTimes = msg.PassedTimes;
  SweepTimes = msg.SweepTimes;
  TodayOrder = msg.TodayOrder;
  SetDirty(TempleDataFlag::Base);
}

void TempleData::HandleRace(const pbproto::TempleRaceNotify& msg) {
  // Only an initial push replaces the whole map. A later one overwrites just the races it names
  // and leaves the others as they were.
  if (msg.IsInit) LevelMap.clear();
  // A race pushed again gets a new object and the old one is destroyed, so a pointer from
  // GetTempleRace must not be kept across pushes.
  for (const auto& race : msg.Race) LevelMap[race.Race] = std::make_unique<pbproto::TempleRace>(race);
  SetDirty(TempleDataFlag::Level);
}

bool TempleData::GetDailyRedPoint() {
  // Below zero means not read yet. The first call reads storage, or takes 1 (show the dot) when
  // there is none, and later calls use the kept value.
  if (_dailyRedPoint < 0) {
    _dailyRedPoint = player::UserLocalStorageHelper::Current() ? player::UserLocalStorageHelper::GetInt(kDailyKey, 1) : 1;
  }
  return _dailyRedPoint > 0;
}

void TempleData::KillDailyRedPoint() {
  // With the dot already gone there is nothing to store, and no needless redraw is triggered.
  if (!GetDailyRedPoint()) return;
  _dailyRedPoint = 0;
  if (player::UserLocalStorageHelper::Current()) {
    // Stored as valid for today, so the 0 is not meant to silence the dot for good. A missing
    // value reads as 1 above.
    player::UserLocalStorageHelper::SetInt(kDailyKey, 0, core::DataValidityType::Today);
    player::UserLocalStorageHelper::Save();
  }
  // The temple entry redraws its dot in a frame in which this node changed with Base.
  SetDirty(TempleDataFlag::Base);
}

void TempleData::OnReset() {
  GameDataNode::OnReset();
  // Back to unread, so the next query goes to storage instead of repeating the answer from before
  // the reset.
  _dailyRedPoint = -1;
}

// ---- the rules ----

TempleData* TempleHelper::Data() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<TempleData>() : nullptr;
}

// Only asks the server. The sweep count here is not touched; it follows with the next base push.
void TempleHelper::SendTempleSweepRequest(Race type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::TempleSweepRequest req;
  req.Race = type;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

std::int32_t TempleHelper::GetPassedTimes() { return Data() ? Data()->PassedTimes : 0; }
std::int32_t TempleHelper::GetSweepTimes() { return Data() ? Data()->SweepTimes : 0; }

// The counts are the server's: sums and differences are held at the int's ends.
std::int32_t TempleHelper::GetPassableTimes() {
  return core::ServerNumber::HeldSum(Addition(pbproto::AdditionType::AdditionTempleExtraPassTimes),
                                     config::ParameterTable::TempleDailyPassTimes);
}

std::int32_t TempleHelper::GetRemainingPassTimes() {
  // Not cut off at zero here: a limit of 3 with 5 passes made gives -2.
  return core::ServerNumber::HeldDifference(GetPassableTimes(), GetPassedTimes());
}

std::int32_t TempleHelper::GetSweepableTimes() {
  return core::ServerNumber::HeldSum(Addition(pbproto::AdditionType::AdditionTempleExtraSweepTimes),
                                     config::ParameterTable::TempleDailySweepTimes);
}

std::int32_t TempleHelper::GetRemainingSweepTimes() {
  const config::Temple* today = GetTodayTempleConfig();
  // Sweeping needs a level already passed in today's temple. Until then the answer is 0, however
  // many sweeps the day allows.
  if (!today || GetLevel(today->Race) <= 0) return 0;
  return core::ServerNumber::HeldDifference(GetSweepableTimes(), GetSweepTimes());
}

const config::Temple* TempleHelper::GetTodayTempleConfig() {
  const config::TempleTable& t = config::TempleTable::Instance();
  if (!t.IsLoaded()) return nullptr;
  const std::int32_t order = Data() ? Data()->TodayOrder : 1;
  // The first row with today's order wins. An order that no row has gives null, so callers must
  // check.
  for (const config::Temple& row : t.RawData()) {
    if (row.Order == order) return &row;
  }
  return nullptr;
}

std::int32_t TempleHelper::GetLevel(Race type) {
  // A race the server has not pushed counts as level 0, the same as nothing passed.
  const pbproto::TempleRace* race = GetTempleRace(type);
  return race ? race->PassedLevel : 0;
}

const pbproto::TempleRace* TempleHelper::GetTempleRace(Race type) {
  TempleData* data = Data();
  if (!data) return nullptr;
  auto it = data->LevelMap.find(type);
  return it != data->LevelMap.end() ? it->second.get() : nullptr;
}

std::string TempleHelper::GetTempleName(Race type) {
  const config::TempleTable& t = config::TempleTable::Instance();
  const config::Temple* row = t.IsLoaded() ? t.Get(type) : nullptr;
  return row ? std::string(row->TempleName) : std::string();
}

// Days until the temple of this race opens, 0 for today. A race without a row is treated as order
// 1.
std::int32_t TempleHelper::GetOpenDay(Race type) {
  std::int32_t order = 1;
  const config::TempleTable& t = config::TempleTable::Instance();
  if (t.IsLoaded()) {
    for (const config::Temple& row : t.RawData()) {
      if (row.Race == type) {
        order = row.Order;
        break;
      }
    }
  }
  // Today's place in the five-day round: a pushed order outside 1 to 5 is refused and read as 1.
  const std::int32_t today = Data() ? core::ServerNumber::Or<std::int32_t>(Data()->TodayOrder, 1, "temple today order", 1, 5) : 1;
  const std::int32_t d = order - today;
  // Wraps within the round: order 2 on day 4 is -2, so 3 days ahead, while order 4 on day 2 is
  // simply 2.
  return d < 0 ? d + 5 : d;
}

bool TempleHelper::IsTempleOpen() {
  return unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::Temple, false);
}

// Without a level table the cap is 0, so even level 0 counts as the maximum.
bool TempleHelper::IsMaxLevel(Race type) { return GetLevel(type) >= SeasonCap(type); }

std::int32_t TempleHelper::GetCurProbabilityStage(Race type) {
  const std::int32_t level = GetLevel(type);
  // Nothing passed yet means the first stage; a level without a row is treated the same way.
  if (level <= 0) return 1;
  const config::TempleLevel* row = LevelRow(type, level);
  return row ? row->ProbabilityStage : 1;
}

bool TempleHelper::IsMaxDropProbability(Race type) {
  const std::int32_t level = GetLevel(type);
  // Tested before the cap, so a temple with nothing passed is never reported as being at its best.
  if (level <= 0) return false;
  const std::int32_t cap = SeasonCap(type);
  if (cap == 0) return true;
  const config::TempleLevel* top = LevelRow(type, cap);
  // Compares stages, not levels: if level 40 and a cap of 50 share a stage, this is already true
  // at 40.
  return GetCurProbabilityStage(type) >= (top ? top->ProbabilityStage : 1);
}

std::int32_t TempleHelper::GetDropQualityNum() {
  const std::int32_t season = Season();
  const auto& seasons = config::ClientParameterTable::TempleDropQualitySeason;
  // Counts the seasons already reached: a list of 1, 3, 5 gives 2 in season 3.
  return static_cast<std::int32_t>(std::count_if(seasons.begin(), seasons.end(), [&](std::int32_t s) { return s <= season; }));
}

std::vector<config::ItemEntity> TempleHelper::GetPassReward(Race type, std::int32_t level) {
  std::vector<config::ItemEntity> out;
  // At the cap the level argument is ignored. The row of the current level supplies at most two
  // items, for display only, with a count of 0.
  if (IsMaxLevel(type)) {
    if (const config::TempleLevel* row = LevelRow(type, GetLevel(type))) {
      for (std::size_t i = 0; i < row->ShowAward.size() && i < 2; ++i) out.push_back({row->ShowAward[i], 0});
    }
    return out;
  }
  if (const config::TempleLevel* row = LevelRow(type, level)) {
    // The list holds item and count in turn. Testing i + 1 drops an unpaired last entry, and an
    // empty list needs no subtraction that would wrap.
    for (std::size_t i = 0; i + 1 < row->PassAward.size(); i += 2) out.push_back({row->PassAward[i], row->PassAward[i + 1]});
  }
  return out;
}

std::unique_ptr<CombatGroupOperateData> TempleHelper::GetGroup(Race type) {
  return std::make_unique<CombatGroupOperateData>(GetGroupType(type), false, static_cast<pbproto::PlanDefine>(0), false);
}

pbproto::PlanDefine TempleHelper::GetGroupType(Race type) {
  switch (type) {
    case Race::HeroRaceWater:
      return pbproto::PlanDefine::PlanDefineTempleWater;
    case Race::HeroRaceFire:
      return pbproto::PlanDefine::PlanDefineTempleFire;
    case Race::HeroRaceWood:
      return pbproto::PlanDefine::PlanDefineTempleWood;
    case Race::HeroRaceLight:
      return pbproto::PlanDefine::PlanDefineTempleLight;
    case Race::HeroRaceDark:
      return pbproto::PlanDefine::PlanDefineTempleDark;
    default:
      // A bad row or push must not end the frame: no plan, with the refusal logged.
      core::Log::Warn("[Temple] no line-up plan for race " + std::to_string(static_cast<std::int32_t>(type)));
      return static_cast<pbproto::PlanDefine>(0);
  }
}

pbproto::RankType TempleHelper::GetRankType(Race type) {
  if (!ValidRace(type)) {
    core::Log::Warn("[Temple] no ranking for race " + std::to_string(static_cast<std::int32_t>(type)));
    return static_cast<pbproto::RankType>(0);
  }
  // Races 1 to 5 become rankings 41 to 45, for example 3 becomes 43; GetTempleType undoes this.
  return static_cast<pbproto::RankType>(static_cast<std::int32_t>(type) + 40);
}

TempleHelper::Race TempleHelper::GetTempleType(pbproto::RankType rankType) {
  const auto v = static_cast<std::int32_t>(rankType);
  if (v < 41 || v > 45) {
    core::Log::Warn("[Temple] no temple for ranking " + std::to_string(v));
    return Race::HeroRaceNone;
  }
  return static_cast<Race>(v - 40);
}

pbproto::RankType TempleHelper::GetTodayOpenRank() {
  const config::Temple* today = GetTodayTempleConfig();
  // Falls back to the water ranking when there is no temple today or its race is out of range, so
  // the warning in GetRankType is not reached.
  return GetRankType(today && ValidRace(today->Race) ? today->Race : Race::HeroRaceWater);
}

bool TempleHelper::IsExistClaimableReward() {
  // An empty slot means that nobody reports rewards, which counts as none waiting.
  const auto& slot = ModeServices::Get().templeCardRewardWaiting;
  return slot && slot();
}

bool TempleHelper::IsExistAchieveReward() {
  const auto& slot = ModeServices::Get().templeAchievementComplete;
  return slot && slot();
}

bool TempleHelper::DailyRedDot() { return Data() && Data()->GetDailyRedPoint(); }

bool TempleHelper::GetRedPoint() {
  // The dot for the whole feature. Achievement rewards count here but not in the dot of a single
  // temple below.
  if (DailyRedDot() || GetRemainingSweepTimes() > 0 || IsExistClaimableReward() || IsExistAchieveReward()) return true;
  const config::Temple* today = GetTodayTempleConfig();
  return today && ValidRace(today->Race) && LineupNeedsAttention(today->Race);
}

bool TempleHelper::GetRedPoint(Race type) {
  // A closed temple shows no dot, even though the daily dot and the remaining sweeps below do not
  // depend on the race asked for.
  if (!IsTempleOpen(type)) return false;
  if (DailyRedDot() || GetRemainingSweepTimes() > 0 || IsExistClaimableReward()) return true;
  return LineupNeedsAttention(type);
}

}  // namespace modes

// Connects the pushes to the node. The counts and levels that the helpers read come in through
// these two handlers.
NET_PROTO_EVENTS(modes::TempleData, &modes::TempleData::HandleBase, &modes::TempleData::HandleRace)
