// BuildingHelper's hero slots, workers and production, and the product box.
#include <algorithm>
#include <cmath>

#include "camp/buildings/BuildingHeroExchange.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/BuildingWorkerTable.h"
#include "config/rules/Home.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/HomeBuilding.h"
#include "hero/data/HeroData.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/campfactory.pb.h"
#include "player/AdditionData.h"

namespace home {

namespace {

// Width of the list GetHeroUidListById returns and upper bound of the HasEmptySlot scan.
// IsFirstLockSlot and SlotsRate don't use it: they run over every slot their data holds.
constexpr std::int32_t kShownSlots = 4;

double Addition(core::GameAgentBase& agent, pbproto::AdditionType type, std::int32_t id) {
  return player::AdditionHelper::GetAdditionValue(agent, type, id);
}

// The level at which slot `index` opens after the building's slot addition; 0 at or below 0.
double NeedLevel(core::GameAgentBase& agent, const config::Building& row, std::int32_t buildingId, std::int32_t index) {
  // The index is not checked here, so callers must pass one that is valid for row.Slots, as
  // SlotRow ensures. With a table level of 10, an addition of 3 gives a need of 7, and an addition
  // of 12 gives 0, which a building at level 0 already meets.
  const double need =
      row.Slots[static_cast<std::size_t>(index)] - Addition(agent, pbproto::AdditionType::AdditionBuildSlot, buildingId);
  return need <= 0 ? 0 : need;
}

// Null stands for an unknown building as well as for an index outside the table. A non-null result
// therefore means that Slots[index] exists, which IsUnlock and UnlockBySlot rely on before they
// call NeedLevel.
const config::Building* SlotRow(std::int32_t buildingId, std::int32_t index) {
  const config::Building* row = config::BuildingTable::Instance().Get(buildingId);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= row->Slots.size()) return nullptr;
  return row;
}

void Send(core::GameAgentBase& agent, const pbproto::Message& msg) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, msg);
}

}  // namespace

// No value means the building has no info. Otherwise the list always has kShownSlots entries: two
// stored slots give two uids and two empty strings, and six give the first four.
std::optional<std::vector<std::string>> BuildingHelper::GetHeroUidListById(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  if (!info) return std::nullopt;
  std::vector<std::string> uids(kShownSlots);
  for (std::size_t i = 0; i < uids.size() && i < info->slots.size(); ++i) uids[i] = info->slots[i];
  return uids;
}

// An empty string covers a missing building, an index outside the stored slots and a slot that
// holds nobody, so a caller can't tell these apart.
std::string BuildingHelper::GetHeroUidByIdIndex(Agent& agent, std::int32_t buildingId, std::int32_t index) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  if (!info || index < 0 || static_cast<std::size_t>(index) >= info->slots.size()) return {};
  return info->slots[static_cast<std::size_t>(index)];
}

// Reads the reverse map instead of searching every building's slots; 0 means the hero has no entry
// there.
std::int32_t BuildingHelper::GetBuildIdByHeroUid(Agent& agent, const std::string& heroUid) {
  const auto& map = agent.Get<BuildingData>().heroUid2Build;
  auto it = map.find(heroUid);
  return it == map.end() ? 0 : it->second;
}

// Works in two steps: the reverse map names the building, then that building's slots are searched
// for the uid. The result is -1 if either step finds nothing, so a map entry that the slots don't
// confirm also counts as not placed.
std::int32_t BuildingHelper::GetIndexByHeroUid(Agent& agent, const std::string& heroUid) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, GetBuildIdByHeroUid(agent, heroUid));
  if (!info) return -1;
  auto it = std::find(info->slots.begin(), info->slots.end(), heroUid);
  return it == info->slots.end() ? -1 : static_cast<std::int32_t>(it - info->slots.begin());
}

std::vector<std::string> BuildingHelper::GetAllHeroUid(Agent& agent, bool isAll, const std::string& heroUid) {
  return camp::ExchangeCandidates(agent, agent.Get<BuildingData>().heroUid2Build, isAll, heroUid);
}

// Compares against the slot's own need only. The extra-slot addition is left to UnlockBySlot, so
// the two can differ for the same slot.
bool BuildingHelper::IsUnlock(Agent& agent, std::int32_t buildingId, std::int32_t index) {
  const config::Building* row = SlotRow(buildingId, index);
  return row && GetLevel(agent, buildingId) >= NeedLevel(agent, *row, buildingId, index);
}

bool BuildingHelper::UnlockBySlot(Agent& agent, std::int32_t buildingId, std::int32_t index) {
  const config::Building* row = SlotRow(buildingId, index);
  if (!row) return false;
  const std::int32_t level = GetLevel(agent, buildingId);
  // A positive extra addition lets a slot open at the need of the slot before it, whatever the
  // addition's size. With needs 1, 5 and 10 at level 5, index 2 opens because index 1's need of 5
  // is met. Index 0 has no predecessor and opens at any level; testing it first also keeps index -
  // 1 from going negative.
  if (Addition(agent, pbproto::AdditionType::AdditionBuildSlotExtra, 0) > 0) {
    if (index == 0 || level >= NeedLevel(agent, *row, buildingId, index - 1)) return true;
  }
  // Also reached when the extra addition is active but the previous slot's need is unmet, so a
  // slot that IsUnlock calls open is open here too.
  return level >= NeedLevel(agent, *row, buildingId, index);
}

bool BuildingHelper::HasEmptySlot(Agent& agent, std::int32_t buildingId) {
  const config::Building* row = config::BuildingTable::Instance().Get(buildingId);
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  if (!row || !info) return false;
  for (std::int32_t i = 0; i < kShownSlots; ++i) {
    // A locked slot is skipped instead of ending the scan, so nothing here depends on the needs
    // rising with the index.
    if (static_cast<std::size_t>(i) >= row->Slots.size() || !UnlockBySlot(agent, buildingId, i)) continue;
    // A slot the info doesn't list yet counts as empty, matching the empty strings
    // GetHeroUidListById pads with.
    if (static_cast<std::size_t>(i) >= info->slots.size() || info->slots[static_cast<std::size_t>(i)].empty()) return true;
  }
  return false;
}

// Covers building ids 1 to 5 and stops at the first with room. An id without a table row or info
// counts as having none.
bool BuildingHelper::HasEmptySlot(Agent& agent) {
  for (std::int32_t id = 1; id <= 5; ++id) {
    if (HasEmptySlot(agent, id)) return true;
  }
  return false;
}

// Walks the whole slot table with IsUnlock, so the extra-slot addition has no effect on the
// answer. A result of -1 means either that no slot is locked or that the building has no row or
// info.
std::int32_t BuildingHelper::IsFirstLockSlot(Agent& agent, std::int32_t buildingId, std::int32_t /*index*/) {
  const config::Building* row = config::BuildingTable::Instance().Get(buildingId);
  if (!row || !GetBuildingInfo(agent, buildingId)) return -1;
  for (std::int32_t i = 0; static_cast<std::size_t>(i) < row->Slots.size(); ++i) {
    if (!IsUnlock(agent, buildingId, i)) return i;
  }
  return -1;
}

// Only sends the request; the stored slots and the reverse map are not changed here.
void BuildingHelper::ReqChangeHero(Agent& agent, std::int32_t buildingId, std::int32_t slotIndex, const std::string& heroUid) {
  pbproto::BuildingSlotSetRequest req;
  req.ID = buildingId;
  req.index = slotIndex;
  req.heroUid = heroUid;
  Send(agent, req);
}

// The result is a fraction, not a percentage, and flattens as force grows. With a factor of 1000,
// force 1000 adds 0.5 to the base rate and force 3000 adds 0.75; for a positive factor the added
// part stays below 1.
double BuildingHelper::CalcHeroAddRate(double force) {
  // A hero of force 0 adds the base rate alone, also when the factor is 0 (0/0 is no rate).
  const double divisor = config::ParameterTable::ForceProduceFactor + force;
  return config::ParameterTable::BuildingHeroForce + (divisor > 0 ? force / divisor : 0.0);
}

double BuildingHelper::CalcHeroAddRate(Agent& agent, const std::string& heroUid) {
  // An empty slot must give 0 here, because the force overload would still grant the base rate.
  if (heroUid.empty()) return 0;
  const auto& dict = agent.Get<hero::HeroData>().heroDict;
  auto it = dict.find(heroUid);
  if (it == dict.end() || !it->second) return 0;
  return CalcHeroAddRate(static_cast<double>(it->second->Force));
}

namespace {
// Converts each fraction to percentage points, so 0.25 counts as 25. The sum is left unrounded so
// that callers round once, after adding anything else.
double SlotsRate(core::GameAgentBase& agent, const pbproto::BuildingInfo& info) {
  double sum = 0;
  for (const std::string& uid : info.slots) sum += BuildingHelper::CalcHeroAddRate(agent, uid) * 100;
  return sum;
}
}  // namespace

double BuildingHelper::GetBuildingHeroAddRate(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  return info ? core::CompositeFormat::RoundHalfEven(SlotsRate(agent, *info), 2) : 0;
}

double BuildingHelper::GetBuildingAddRate(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  if (!info) return 0;
  const config::BuildingLevel* row = config::BuildingLevelTable::Instance().Get(buildingId, info->Level);
  return row ? core::CompositeFormat::RoundHalfEven(row->AddRate, 2) : 0;
}

// The worker count itself is the key into the worker table. Unlike the hero and level rates, this
// one is returned unrounded.
double BuildingHelper::GetBuildingWorkAddRate(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  if (!info) return 0;
  const config::BuildingWorker* row = config::BuildingWorkerTable::Instance().Get(info->Worker);
  return row ? row->AddRate : 0;
}

// Adds the level's rate and the heroes' rate for the tech building. A missing level row counts as
// 0 and the heroes still contribute; rounding comes after the sum, so the parts don't each lose
// precision.
double BuildingHelper::GetResearchAddRate(Agent& agent) {
  const std::int32_t tech = config::BuildingTable::Instance().TechBuildingId;
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, tech);
  if (!info) return 0;
  const config::BuildingLevel* row = config::BuildingLevelTable::Instance().Get(tech, info->Level);
  return core::CompositeFormat::RoundHalfEven((row ? row->AddRate : 0) + SlotsRate(agent, *info), 2);
}

// Unlike GetResearchAddRate, this includes the tech addition, counts at most kShownSlots heroes,
// returns 0 without a level row and doesn't round. A row rate of 50, an addition of 0.1 and one
// hero at 0.25 give 50 + 10 + 25 = 85.
float BuildingHelper::GetTechTotalRate(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  if (!info || info->Level <= 0) return 0;
  const config::BuildingLevel* row = config::BuildingLevelTable::Instance().Get(buildingId, info->Level);
  if (!row) return 0;
  float rate =
      static_cast<float>(row->AddRate) + static_cast<float>(Addition(agent, pbproto::AdditionType::AdditionTechRate, 0)) * 100.0f;
  const std::vector<std::string> uids = GetHeroUidListById(agent, buildingId).value_or(std::vector<std::string>{});
  for (const std::string& uid : uids) {
    rate += static_cast<float>(CalcHeroAddRate(agent, uid)) * 100.0f;
  }
  return rate;
}

std::int32_t BuildingHelper::GetProduceNum(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  if (!info) return 0;
  // Other buildings report the stored number as it is. The tech building's is derived from its
  // level row and the addition, without heroes: a rate of 50 and an addition of 0.1 give 60.
  if (buildingId != config::BuildingTable::Instance().TechBuildingId) return info->ProduceNum;
  if (info->Level <= 0) return 0;
  const config::BuildingLevel* row = config::BuildingLevelTable::Instance().Get(buildingId, info->Level);
  if (!row) return 0;
  // The table's rate plus the tech addition in hundredths: a sum no int holds produces nothing.
  return core::ServerNumber::Or<std::int32_t>(row->AddRate + Addition(agent, pbproto::AdditionType::AdditionTechRate, 0) * 100, 0,
                                              "the tech building's produce rate");
}

// Takes the level's number from the table, where GetProduceNum reads the stored one or derives it.
std::int32_t BuildingHelper::GetProduceNumBase(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  if (!info) return 0;
  const config::BuildingLevel* row = config::BuildingLevelTable::Instance().Get(buildingId, info->Level);
  return row ? row->ProduceNum : 0;
}

std::int64_t BuildingHelper::GetStorageStartTime(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  return info ? info->StartTime : 0;
}

std::int32_t BuildingHelper::GetWorkerNum(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  return info ? info->Worker : 0;
}

void BuildingHelper::ReqBuyWorker(Agent& agent, std::int32_t buildingId, std::int32_t num) {
  ReqBuildingOp(agent, pbproto::BuildingRequestType::BuildingRequestBuyWorker, buildingId, num);
}

void BuildingHelper::ReqGetProduct(Agent& agent, std::int32_t buildingId) {
  const auto& list = data::ClientParameterFields::GetBuildingList;
  // When the building is in the list and collecting everything is unlocked, a single camp request
  // with CampId 0 replaces the building's own draw. It doesn't carry buildingId, and the return
  // keeps both requests from going out for one call.
  if (std::find(list.begin(), list.end(), buildingId) != list.end() && camp::SlgBuildingHelper::AllGetUnlock()) {
    pbproto::CampFactoryRequest req;
    req.reqType = pbproto::CampFactoryRequestType::CampFactoryReqReceiveOutput;
    req.CampId = 0;
    Send(agent, req);
    return;
  }
  ReqBuildingOp(agent, pbproto::BuildingRequestType::BuildingRequestDraw, buildingId, 1);
}

bool BuildingHelper::HadFullTime(Agent& agent) {
  const BuildingData& data = agent.Get<BuildingData>();
  // Without a start time of at least 1 the box is never full; otherwise the time since 0 would
  // easily pass the limit.
  if (data.startTime < 1) return false;
  // The addition and the start come from the server: an addition no count holds is refused,
  // the sum and the time since the start are held at the ends of the range.
  const std::int64_t full = core::ServerNumber::HeldSum(
      std::int64_t{config::ParameterTable::BuildingBoxDrawMaxTime},
      core::ServerNumber::Or<std::int64_t>(Addition(agent, pbproto::AdditionType::AdditionBuildingBoxMaxTime, 0), 0,
                                           "building box time addition"));
  // Reaching the limit exactly counts as full: with a base of 3600 and an addition of 600, the box
  // is full from 4200 after the start.
  return core::ServerNumber::HeldDifference(std::int64_t{net::ServerTimeHelper::GetUnixTime(&agent)},
                                            std::int64_t{data.startTime}) >= full;
}

// The box belongs to no single building, so the request carries id 0.
void BuildingHelper::ReqGetAwardBuild(Agent& agent) {
  ReqBuildingOp(agent, pbproto::BuildingRequestType::BuildingRequestDrawBox, 0, 1);
}

std::int64_t TalentHelper::GetAdditionValueTime(core::GameAgentBase& agent, std::int32_t building) {
  using core::ServerNumber;
  // Adds the building's own addition to the one under id 0. Each is converted separately, so if
  // one is refused and becomes 0, the other still counts.
  return ServerNumber::HeldSum(
      ServerNumber::Or<std::int64_t>(Addition(agent, pbproto::AdditionType::AdditionBuildProduceMax, building), 0,
                                     "building produce time addition"),
      ServerNumber::Or<std::int64_t>(Addition(agent, pbproto::AdditionType::AdditionBuildProduceMax, 0), 0,
                                     "building produce time addition"));
}

std::int32_t TalentHelper::GetWorkerCost(core::GameAgentBase& agent, std::int32_t total, std::int32_t building) {
  using core::ServerNumber;
  const auto a = ServerNumber::Or<std::int32_t>(Addition(agent, pbproto::AdditionType::AdditionBuildWorkerCost, 0), 0,
                                                "building worker cost addition");
  const auto b = ServerNumber::Or<std::int32_t>(Addition(agent, pbproto::AdditionType::AdditionBuildWorkerCost, building), 0,
                                                "building worker cost addition");
  // Computes (1 - a - b) * total, with a the addition under id 0 and b the building's own. If both
  // are 0, the factor is 1 and the cost equals total. Each step is held within the int range, so
  // extreme additions can't wrap around.
  return ServerNumber::HeldProduct(ServerNumber::HeldDifference(ServerNumber::HeldDifference(std::int32_t{1}, a), b), total);
}

}  // namespace home
