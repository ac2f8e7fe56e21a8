// The camp rules over factories, their workers and hero slots, and sub-factory output.
#include <algorithm>

#include "camp/buildings/BuildingHeroExchange.h"
#include "camp/buildings/SlgBFactoryData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampFactoryChildLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFactoryLevelTable.h"
#include "config/CampWorkerTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "hero/data/HeroData.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campfactory.pb.h"
#include "net/messages/hero.pb.h"
#include "player/AdditionData.h"

namespace camp {

namespace {

// The lookups that take no agent parameter start from this one. It may be null, so each of them
// tests it and then gives its empty answer.
core::GameAgentBase* FactoryAgent() { return core::GameAgentBase::Default(); }

void SendFactory(core::GameAgentBase& agent, const pbproto::CampFactoryRequest& req) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// Matches on SlotNo, not on the position in HeroList. Null stands both for an unlisted factory and
// for an unknown slot, so the callers cannot tell the two apart. The pointer leads into the
// factory's own record and should be used at once.
const pbproto::DispatchHero* FindSlot(std::int32_t campId, std::int32_t slotIndex) {
  const pbproto::CampFactoryInfo* factory = SlgBuildingHelper::GetCampFactoryInfo(campId);
  if (!factory) return nullptr;
  for (const pbproto::DispatchHero& slot : factory->HeroList) {
    if (slot.SlotNo == slotIndex) return &slot;
  }
  return nullptr;
}

// Seconds since the sub-factory's last collection; none without its record.
std::optional<std::int64_t> SinceCollection(core::GameAgentBase& agent, std::int32_t campId) {
  for (const pbproto::CampFactoryChildInfo& child : agent.Get<SlgBFactorySubData>().CampFactoryChildInfos) {
    if (child.CampId == campId) {
      // The difference is signed: a collection time ahead of the clock gives a negative number,
      // which both callers turn into 0 with their test for 60 seconds or less.
      return net::ServerTimeHelper::GetUnixTime(&agent) - static_cast<std::int64_t>(child.LastReceiveTime);
    }
  }
  return std::nullopt;
}

}  // namespace

// The slot and hero go in through setters that mark the field as present, so an empty heroUid is
// still written while HireCount stays out of the message.
void SlgBuildingHelper::ReqChangeHero(Agent& agent, std::int32_t campId, std::int32_t slotIndex, const std::string& heroUid) {
  pbproto::CampFactoryRequest req;
  req.reqType = pbproto::CampFactoryRequestType::CampFactoryReqDispatch;
  req.CampId = campId;
  req.SetSlotNo(slotIndex);
  req.SetHeroUid(heroUid);
  SendFactory(agent, req);
}

void SlgBuildingHelper::RequestWorker(Agent& agent, std::int32_t campId, std::int32_t num) {
  pbproto::CampFactoryRequest req;
  req.reqType = pbproto::CampFactoryRequestType::CampFactoryReqHireWorker;
  req.CampId = campId;
  req.SetHireCount(num);
  SendFactory(agent, req);
}

// Writes only the type and the camp id. The id goes out unchecked, 0 included.
void SlgBuildingHelper::ReqGetSubRes(Agent& agent, std::int32_t campId) {
  pbproto::CampFactoryRequest req;
  req.reqType = pbproto::CampFactoryRequestType::CampFactoryReqReceiveOutput;
  req.CampId = campId;
  SendFactory(agent, req);
}

// The pointer leads into the agent's list, so a later change to that list can leave it dangling.
// Null means no agent or no such factory.
const pbproto::CampFactoryInfo* SlgBuildingHelper::GetCampFactoryInfo(std::int32_t campId) {
  core::GameAgentBase* agent = FactoryAgent();
  if (!agent) return nullptr;
  for (const pbproto::CampFactoryInfo& factory : agent->Get<SlgBFactoryData>().CampFactoryInfos) {
    if (factory.CampId == campId) return &factory;
  }
  return nullptr;
}

// Same contract as GetCampFactoryInfo, for the sub-factory list: a short-lived pointer, or null.
const pbproto::CampFactoryChildInfo* SlgBuildingHelper::GetCampFactoryChildInfoInfo(std::int32_t campId) {
  core::GameAgentBase* agent = FactoryAgent();
  if (!agent) return nullptr;
  for (const pbproto::CampFactoryChildInfo& child : agent->Get<SlgBFactorySubData>().CampFactoryChildInfos) {
    if (child.CampId == campId) return &child;
  }
  return nullptr;
}

// A factory that is not listed counts as unchanged.
bool SlgBuildingHelper::IsResourceDirty(Agent&, std::int32_t campId) {
  const pbproto::CampFactoryInfo* factory = GetCampFactoryInfo(campId);
  return factory && factory->IsDirty();
}

bool SlgBuildingHelper::IsResourceSubDirty(Agent&, std::int32_t campId) {
  const pbproto::CampFactoryChildInfo* child = GetCampFactoryChildInfoInfo(campId);
  return child && child->IsDirty();
}

// Keeps the last row whose Worker is not above workNum. With rows 1, 5 and 10, a count of 7 gives
// the cost of row 5, 99 gives row 10, and 0 gives null because the first row is already above it.
const std::vector<std::int32_t>* SlgBuildingHelper::GetWorkerCost(std::int32_t workNum) {
  const config::CampWorkerTable& table = config::CampWorkerTable::Instance();
  const std::vector<std::int32_t>* cost = nullptr;
  for (std::int32_t i = 0; i < table.Count(); ++i) {
    const config::CampWorker& row = table.GetRecordAt(i);
    // Stopping here relies on rows in ascending Worker order; a fitting row behind a larger one is
    // not reached.
    if (row.Worker > workNum) break;
    cost = &row.HireCost;
  }
  return cost;
}

bool SlgBuildingHelper::ResourceSlotUnlock(std::int32_t campId, std::int32_t slotIndex) {
  const pbproto::DispatchHero* slot = FindSlot(campId, slotIndex);
  return slot && slot->Unlock;
}

// An empty string means an empty slot, an unknown slot or an unknown factory.
std::string SlgBuildingHelper::GetSlotHeroUid(std::int32_t campId, std::int32_t slotIndex) {
  const pbproto::DispatchHero* slot = FindSlot(campId, slotIndex);
  return slot ? slot->HeroUid : std::string();
}

// A locked slot without a hero does not count as empty, because no hero can be offered for it yet.
bool SlgBuildingHelper::HasEmptySlot(std::int32_t campId) {
  const pbproto::CampFactoryInfo* factory = GetCampFactoryInfo(campId);
  if (!factory) return false;
  return std::any_of(factory->HeroList.begin(), factory->HeroList.end(),
                     [](const pbproto::DispatchHero& slot) { return slot.Unlock && slot.HeroUid.empty(); });
}

std::vector<std::string> SlgBuildingHelper::GetAllHeroUid(Agent& agent, bool isAll, const std::string& heroUid) {
  return ExchangeCandidates(agent, agent.Get<SlgBFactoryData>().heroUid2Build, isAll, heroUid);
}

// 0 stands for a hero at work nowhere, and GetIndexByHeroUid relies on that. The lookup uses find
// so that asking about a hero adds no entry to the map.
std::int32_t SlgBuildingHelper::GetBuildIdByHeroUid(Agent& agent, const std::string& heroUid) {
  const auto& map = agent.Get<SlgBFactoryData>().heroUid2Build;
  auto it = map.find(heroUid);
  return it == map.end() ? 0 : it->second;
}

// Goes from hero to camp through the map, then from camp to slot through the factory's list, for
// example hero b to camp 10302 to slot 4. If either step finds nothing, also when map and list
// disagree, the answer is -1.
std::int32_t SlgBuildingHelper::GetIndexByHeroUid(Agent& agent, const std::string& heroUid) {
  const std::int32_t campId = GetBuildIdByHeroUid(agent, heroUid);
  if (campId == 0) return -1;
  const pbproto::CampFactoryInfo* factory = GetCampFactoryInfo(campId);
  if (!factory) return -1;
  for (const pbproto::DispatchHero& slot : factory->HeroList) {
    if (slot.HeroUid == heroUid) return slot.SlotNo;
  }
  return -1;
}

// The camp's level gives the worker limit and the next worker's number gives the price. With 2 of
// 3 workers and cost rows at 1, 5 and 10, the third worker falls on row 1, so owning exactly 10 of
// item 1 is enough.
bool SlgBuildingHelper::ResourceRedDot(std::int32_t campId) {
  core::GameAgentBase* agent = FactoryAgent();
  if (!agent) return false;
  const pbproto::CampInfo* info = GetCampInfo(*agent, campId);
  const pbproto::CampFactoryInfo* factory = GetCampFactoryInfo(campId);
  if (!info || !factory) return false;
  const config::CampFactoryLevel* row = config::CampFactoryLevelTable::Instance().Get(campId, info->Level);
  if (!row || factory->Worker >= row->MaxWorker) return false;
  const std::vector<std::int32_t>* cost = GetWorkerCost(static_cast<std::int32_t>(factory->Worker + 1));
  // The cost is read as an item id followed by an amount, so a shorter list has to be turned away
  // before the indexing below.
  if (!cost || cost->size() < 2) return false;
  return item::ItemHelper::GetMoneyNum(*agent, (*cost)[0]) >= (*cost)[1];
}

// Storage in minutes: the level's own minutes plus a bonus given in hours. The bonus is looked up
// under the main camp's id, not the sub-factory's. A row of 60 minutes with a bonus of 1 hour
// gives 120; a missing row gives 0.
std::int64_t SlgBuildingHelper::GetSubResOutputMaxTimeMinture(Agent& agent, std::int32_t campId) {
  const config::CampFactoryChildLevel* row =
      config::CampFactoryChildLevelTable::Instance().Get(campId, GetCampLevel(agent, campId));
  const config::CampFactoryChild* child = config::CampFactoryChildTable::Instance().Get(campId);
  if (!row || !child) return 0;
  const double hours = player::AdditionHelper::GetAdditionValue(
      agent, pbproto::AdditionType::AdditionCampFactoryChildMaxOutputHour, child->MainCampId);
  // The addition is the server's: a NaN or out-of-range value adds nothing, sums hold at the ends.
  const std::int64_t extra = core::ServerNumber::Or<std::int64_t>(hours * 60, 0, "sub-factory storage minutes");
  return core::ServerNumber::HeldSum(std::int64_t{row->MaxOutputMinute}, extra);
}

// The result is in seconds. It uses the same 60-second threshold as GetSubResOutput, so time and
// amount start to show together.
std::int64_t SlgBuildingHelper::GetSubResOutputTime(Agent& agent, std::int32_t campId) {
  const std::optional<std::int64_t> elapsed = SinceCollection(agent, campId);
  if (!elapsed || *elapsed <= 60) return 0;
  // Storage comes in minutes and is brought to seconds first: after 10800 seconds with 120 minutes
  // of storage the result is 7200.
  return std::min(*elapsed, core::ServerNumber::HeldProduct(GetSubResOutputMaxTimeMinture(agent, campId), std::int64_t{60}));
}

std::int64_t SlgBuildingHelper::GetSubResOutput(Agent& agent, std::int32_t campId) {
  const std::optional<std::int64_t> elapsed = SinceCollection(agent, campId);
  if (!elapsed || *elapsed <= 60) return 0;
  // The division drops the unfinished minute before the storage limit applies: 61 seconds count as
  // 1 minute, 10800 as 180, held to 120. At 3 per minute that gives 3 and 360.
  const std::int64_t minutes = std::min(*elapsed / 60, GetSubResOutputMaxTimeMinture(agent, campId));
  const pbproto::CampFactoryChildInfo* child = GetCampFactoryChildInfoInfo(campId);
  return child ? core::ServerNumber::HeldProduct(minutes, child->OutputPerMinute) : 0;
}

// The parameter is a flat list of camp id and required level, and every whole pair has to be met.
bool SlgBuildingHelper::AllGetUnlock() {
  const std::vector<std::int32_t>& pairs = config::ParameterTable::CampOneKeyReceiveFactoryOutput;
  // Without this test an empty list would skip the loop and count as unlocked.
  if (pairs.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (GetCampLevel(pairs[i]) < pairs[i + 1]) return false;
  }
  return true;
}

}  // namespace camp
