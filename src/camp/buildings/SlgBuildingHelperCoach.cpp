// The camp rules over the march teams' records: buffs, power, seats and beasts,
// maxima, plans and the seat editor's per-level sums.
#include <algorithm>

#include "camp/buildings/SlgBBeastTrainingData.h"
#include "camp/buildings/SlgBBuffData.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/Camp.h"
#include "config/CampCoachLevelTable.h"
#include "config/CampTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/CampBuildings.h"
#include "hero/data/HeroPlanHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/hero.pb.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"

namespace camp {

namespace {
// Scratch space that CalSoldierSumInfo clears and refills on each call, so two calls must not
// overlap. Being a std::map, it yields the levels in ascending order, and that becomes the order
// of the result.
std::map<std::int32_t, SoldierSumInfo> _CacheDict;
}  // namespace

// Maps camp ids to hero plans. The keys also define which camps count as march teams for the power
// sum and the plan lookup.
const std::unordered_map<std::int32_t, std::int32_t>& SlgBuildingHelper::CoachPlans() {
  return data::ClientParameterFields::CoachPlansByCampId;
}

// Returns a pointer into the agent's buff map, or null for an unknown id. With checkValid an
// expired buff is null too; a buff is still valid in the second of its ExpireTime.
const pbproto::SlgBuffInfo* SlgBuildingHelper::GetBuffInfo(Agent& agent, std::int32_t buffID, bool checkValid) {
  const auto& buffs = agent.Get<SlgBBuffData>().Buffs();
  auto it = buffs.find(buffID);
  if (it == buffs.end()) return nullptr;
  if (checkValid && it->second.ExpireTime < net::ServerTimeHelper::GetUnixTime(&agent)) return nullptr;
  return &it->second;
}

void SlgBuildingHelper::TryGetBuffs(std::vector<const pbproto::SlgBuffInfo*>* result, Agent& agent, bool checkValid) {
  if (!result) return;
  // The list is emptied before it is filled, so results of an earlier call do not remain.
  result->clear();
  // Read once, so that all buffs are judged against the same second.
  const std::int64_t now = net::ServerTimeHelper::GetUnixTime(&agent);
  for (const auto& [id, buff] : agent.Get<SlgBBuffData>().Buffs()) {
    if (!checkValid || buff.ExpireTime >= now) result->push_back(&buff);
  }
}

std::int64_t SlgBuildingHelper::GetAllCoachPower(Agent& agent) {
  std::int64_t sum = 0;
  const SlgBCoachData& coaches = agent.Get<SlgBCoachData>();
  // Walks the configured teams and not the records received, so a record whose camp has no plan,
  // such as the town gate, does not count.
  for (const auto& [campId, plan] : CoachPlans()) {
    if (const pbproto::CampCoachInfo* info = coaches.Find(campId))
      sum = core::ServerNumber::HeldSum<std::int64_t>(sum, info->Power);
  }
  return sum;
}

std::int64_t SlgBuildingHelper::GetCoachSoldierNum(Agent& agent, std::int32_t campID) {
  const pbproto::CampCoachInfo* info = agent.Get<SlgBCoachData>().Find(campID);
  return info ? GetSoldierNum(*info) : 0;
}

std::int64_t SlgBuildingHelper::GetSoldierNum(const pbproto::CampCoachInfo& info) {
  std::int64_t sum = 0;
  // Adds up the seats through the two overloads below. These read Soldiers alone, so the minor
  // injured of a seat are left out.
  for (const pbproto::CampCoachSlot& slot : info.CampCoachSlots) sum = core::ServerNumber::HeldSum(sum, GetSoldiersNum(&slot));
  return sum;
}

// A null slot is accepted and holds no beasts.
std::int64_t SlgBuildingHelper::GetSoldiersNum(const pbproto::CampCoachSlot* slot) {
  return slot ? GetSoldierNum(slot->Soldiers) : 0;
}

std::int64_t SlgBuildingHelper::GetSoldierNum(const std::vector<pbproto::CampCoachSoldier>& soldiers) {
  std::int64_t sum = 0;
  for (const pbproto::CampCoachSoldier& s : soldiers) sum = core::ServerNumber::HeldSum(sum, s.Count);
  return sum;
}

// Looks the team up in the world map's store of the default agent. A team that is not on the map
// is not busy; one in any state other than idle is.
bool SlgBuildingHelper::IsCoachBusy(std::int32_t campID) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  auto coach = agent->Get<worldmap::SlgData>().CoachStore.GetByCampId(campID);
  return coach && coach->State() != pbproto::SlgCoachState::SlgCoachStateIdle;
}

// The limit for the whole team as the server sent it. The maximum for each hero and the stamina
// below come from the level table instead, and are 0 for a level without a row.
std::int64_t SlgBuildingHelper::GetCoachSoldierMaxNum(Agent& agent, std::int32_t campID) {
  const pbproto::CampCoachInfo* info = agent.Get<SlgBCoachData>().Find(campID);
  return info ? info->SoldierLimit : 0;
}

std::int32_t SlgBuildingHelper::GetCoachMaxEach(Agent&, std::int32_t level) {
  const config::CampCoachLevel* row = config::CampCoachLevelTable::Instance().Get(level);
  return row ? row->MaxEachHeroSoldier : 0;
}

float SlgBuildingHelper::GetCoachMaxStamina(Agent&, std::int32_t level) {
  const config::CampCoachLevel* row = config::CampCoachLevelTable::Instance().Get(level);
  return row ? static_cast<float>(row->MaxStamina) : 0;
}

// No value means that the camp has no plan configured, which callers can tell from a plan with
// nobody seated.
std::optional<std::vector<std::shared_ptr<pbproto::HeroInfo>>> SlgBuildingHelper::GetCoachPlan(Agent& agent,
                                                                                               std::int32_t campID) {
  const auto& plans = CoachPlans();
  auto it = plans.find(campID);
  if (it == plans.end()) return std::nullopt;
  return hero::HeroPlanHelper::GetSeatedHeroes(agent, it->second, false);
}

std::vector<const config::Camp*> SlgBuildingHelper::GetCoachCfgs() {
  // A missing type gives an empty list, so callers can loop over the result without a test.
  return config::CampTable::Instance().GetCampsByType(pbproto::CampType::CampCoach).value_or(std::vector<const config::Camp*>{});
}

// coachData is written in every case: null when the team is unknown, set when the team exists. A
// null result with coachData set therefore means that the team has no such seat. Both pointers
// lead into the agent's data.
const std::vector<pbproto::CampCoachSoldier>* SlgBuildingHelper::GetCampCoachSeatSoldier(
    Agent& agent, std::int32_t campID, std::int32_t seatID, const pbproto::CampCoachInfo*& coachData) {
  coachData = agent.Get<SlgBCoachData>().Find(campID);
  if (!coachData) return nullptr;
  for (const pbproto::CampCoachSlot& slot : coachData->CampCoachSlots) {
    if (slot.Idx == seatID) return &slot.Soldiers;
  }
  return nullptr;
}

SoldierSumInfo& SlgBuildingHelper::GetSumInfo(std::map<std::int32_t, SoldierSumInfo>& dict, std::int32_t lv) {
  // try_emplace leaves an existing entry alone, so Lv is set just once. References into a std::map
  // stay valid when more levels are added.
  auto [it, added] = dict.try_emplace(lv);
  if (added) it->second.Lv = lv;
  return it->second;
}

// For each level, CurNum is what the seat holds and MaxNum what it could hold: seated plus idle
// beasts, capped at slotMaxNum. With 50 idle, 30 seated and a cap of 60, MaxNum goes from 50 to
// min(60, 80) = 60 and CurNum is 30. CurNum itself is not capped.
void SlgBuildingHelper::CalSoldierSumInfo(Agent& agent, std::vector<SoldierSumInfo>* result, std::int32_t campID,
                                          std::int32_t seatID, std::int64_t slotMaxNum) {
  if (!result) return;
  result->clear();
  // Without this, levels and counts from the previous call would be added in.
  _CacheDict.clear();
  for (const pbproto::CampTrainerSoldier& idle : agent.Get<SlgBBeastTrainingData>().Soldiers) {
    // Skipped before GetSumInfo is called, because that call alone would create an entry for the
    // level.
    if (idle.Count == 0) continue;
    SoldierSumInfo& sum = GetSumInfo(_CacheDict, idle.Lv);
    // Server counts: sums are held at the int64's ends instead of overflowing.
    sum.MaxNum = std::min(slotMaxNum, core::ServerNumber::HeldSum(sum.MaxNum, idle.Count));
  }
  const pbproto::CampCoachInfo* coach = nullptr;
  // An unknown team or seat gives null, and the result then lists the idle beasts alone.
  if (const auto* seat = GetCampCoachSeatSoldier(agent, campID, seatID, coach)) {
    for (const pbproto::CampCoachSoldier& s : *seat) {
      if (s.Count < 1) continue;
      SoldierSumInfo& sum = GetSumInfo(_CacheDict, s.Lv);
      sum.CurNum = core::ServerNumber::HeldSum(sum.CurNum, s.Count);
      sum.MaxNum = std::min(slotMaxNum, core::ServerNumber::HeldSum(sum.MaxNum, s.Count));
    }
  }
  for (const auto& [lv, sum] : _CacheDict) result->push_back(sum);
}

}  // namespace camp
