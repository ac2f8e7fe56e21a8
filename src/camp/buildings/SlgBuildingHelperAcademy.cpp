// The camp rules of the war college: talent rows, unlock and floor tests, the default
// and recommended talent, the running research, help, the study rate and durations,
// tree completion, talent bonuses, a building's display state and the requests.
#include <cmath>
#include <limits>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBMainCityData.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "clan/ClanHelper.h"
#include "config/Camp.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademyProcessAttrTable.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampAcademySkillUnlockTable.h"
#include "config/CampTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/CampBase.h"
#include "data/params/CampBuildings.h"
#include "data/params/SubMessageKey_1.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campcity.pb.h"
#include "player/AdditionData.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SubMsgSDKHelper.h"

namespace camp {

namespace {

// Null while there is no default agent. The methods below that take no Agent go through here and
// fall back to a neutral result such as 0 or an empty list.
core::GameAgentBase* AcademyAgent() { return core::GameAgentBase::Default(); }

const SlgBWarCollegeData* College() {
  core::GameAgentBase* agent = AcademyAgent();
  return agent ? &agent->Get<SlgBWarCollegeData>() : nullptr;
}

std::int32_t Learned(std::int32_t talentId) {
  const SlgBWarCollegeData* c = College();
  return c ? c->TalentLevel(talentId) : 0;
}

double AcademyAddition(pbproto::AdditionType type, std::int32_t id = 0) {
  core::GameAgentBase* agent = AcademyAgent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, id) : 0;
}

// The list is flat: id, needed level, id, needed level. With "10101,2" and buildings set, building
// 10101 must be at level 2 or more. An empty list is met and an odd last value is ignored. Without
// a college a talent counts as level 0.
bool PairsMet(const std::vector<std::int32_t>& pairs, bool buildings, const SlgBWarCollegeData* college = College()) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const std::int32_t have =
        buildings ? SlgBuildingHelper::GetCampLevel(pairs[i]) : (college ? college->TalentLevel(pairs[i]) : 0);
    if (have < pairs[i + 1]) return false;
  }
  return true;
}

const config::CampAcademySkill* SkillRow(const config::CampAcademySkillTable& table, std::int32_t talentId, std::int32_t level) {
  for (const config::CampAcademySkill* row : table.Get(talentId)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

// The first talent, in table order, that can be started now.
std::int32_t StartableTalent() {
  core::GameAgentBase* agent = AcademyAgent();
  if (!agent) return 0;
  const SlgBWarCollegeData& college = agent->Get<SlgBWarCollegeData>();
  const config::CampAcademySkillTable& table = config::CampAcademySkillTable::Instance();
  // Nothing changes during the walk: the holding of the last cost item asked is kept.
  std::int32_t costItem = 0;
  std::int64_t costOwned = 0;
  bool costKnown = false;
  for (std::int32_t id : table.TalentIds()) {
    // HeldSum stops at the int's top instead of wrapping, so a talent already there asks for a row
    // that does not exist and is passed over. The same happens to a complete one: talent at 3 of 3
    // asks for level 4.
    const config::CampAcademySkill* next = SkillRow(table, id, core::ServerNumber::HeldSum(college.TalentLevel(id), 1));
    if (!next) continue;
    // Cost[0] is the item and Cost[1] the amount: "1,50" needs 50 of item 1. A shorter list costs
    // nothing.
    if (next->Cost.size() >= 2) {
      const auto item = static_cast<std::int32_t>(next->Cost[0]);
      // costKnown is needed besides the id: an item id of 0 would otherwise match the starting
      // costItem and use a holding that was never asked for.
      if (!costKnown || item != costItem) {
        costOwned = item::ItemHelper::GetMoneyNum(*agent, item);
        costItem = item;
        costKnown = true;
      }
      if (costOwned < next->Cost[1]) continue;
    }
    // The college already looked up is passed in, so the default argument does not fetch it again
    // for each talent.
    if (PairsMet(next->PreSkillLv, false, &college) && PairsMet(next->PreCampLv, true)) return id;
  }
  return 0;
}

// The day's mark is stored when the subscription call returns true; the research request goes out
// either way, after it.
void SendAcademy(core::GameAgentBase& agent, const pbproto::CampAcademyRequest& req) {
  // The research-finished notice: the platform's subscription is asked for before each request.
  if (sdk::SubMsgSDKHelper::RequestSubscribeMessage(data::ClientParameterFields::SubMessageTmpIds_1, true)) {
    player::UserLocalStorageHelper::SetInt(data::ClientParameterFields::SubMessageKey_1, 1, core::DataValidityType::Today);
  }
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace

// Null when the talent has no row of that level, as for level 0 in a table that starts at 1. The
// sums and tests below use that null to leave a talent out.
const config::CampAcademySkill* SlgBuildingHelper::GetCampAcademySkillConfig(std::int32_t talentId, std::int32_t level) {
  for (const config::CampAcademySkill* row : config::CampAcademySkillTable::Instance().Get(talentId)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

// Tests the prerequisites of the row at currentLevel itself, not of the one after it. Levels 0 and
// 1 both read the first row, so a talent not yet learned is judged by what its first level needs.
bool SlgBuildingHelper::IsTalentUnlock(Agent&, std::int32_t selectTalentId, std::int32_t currentLevel) {
  const std::int32_t level = currentLevel < 2 ? 1 : currentLevel;
  // Past the last level nothing is left to lock, so the answer is true. This must come before the
  // row look-up, which would find no row there and answer false.
  if (config::CampAcademySkillTable::Instance().MaxLevel(selectTalentId) < level) return true;
  const config::CampAcademySkill* row = GetCampAcademySkillConfig(selectTalentId, level);
  if (!row) return false;
  return PairsMet(row->PreCampLv, true) && PairsMet(row->PreSkillLv, false);
}

// True when a learned talent on that floor of the tree either has no prerequisites or names
// talentId among them. If talent 2 is learned and its row holds "1,2", asking with talentId 1
// gives true and with 3 gives false.
bool SlgBuildingHelper::NextFloorUnlock(Agent&, std::int32_t talentId, std::int32_t floor, std::int32_t label) {
  const std::vector<std::int32_t>* ids = config::CampAcademySkillTable::Instance().GetIdsByFloor(label, floor);
  if (!ids || ids->empty()) return false;
  for (std::int32_t id : *ids) {
    const std::int32_t learned = Learned(id);
    if (learned < 1) continue;
    const config::CampAcademySkill* row = GetCampAcademySkillConfig(id, learned);
    if (!row) continue;
    if (row->PreSkillLv.empty() && row->PreCampLv.empty()) return true;
    // Ids stand at the even places. The needed level beside each is not compared here, because a
    // match on the id is enough.
    for (std::size_t i = 0; i + 1 < row->PreSkillLv.size(); i += 2) {
      if (row->PreSkillLv[i] == talentId) return true;
    }
  }
  return false;
}

// Picks in three steps: the running research if it belongs to this tree, then the first learned
// talent below its top level, then the table's default for the tree. -1 means the tree offers
// none.
std::int32_t SlgBuildingHelper::GetDefaultTalentId(Agent& agent, std::int32_t label) {
  const SlgBWarCollegeData& college = agent.Get<SlgBWarCollegeData>();
  // The tree is read from the level 1 row, so it is known whatever level the talent has. No such
  // row gives -1.
  auto labelOf = [](std::int32_t id) {
    const config::CampAcademySkill* first = GetCampAcademySkillConfig(id, 1);
    return first ? static_cast<std::int32_t>(first->Label) : -1;
  };
  if (college.curLearningId > 0 && labelOf(college.curLearningId) == label) return college.curLearningId;
  const config::CampAcademySkillTable& table = config::CampAcademySkillTable::Instance();
  for (const auto& [id, level] : college.talentLevel) {
    if (level < table.MaxLevel(id) && labelOf(id) == label) return id;
  }
  const std::int32_t first = table.GetDefaultId(label);
  return first < 1 ? -1 : first;
}

// UnlockLabelLv holds a building id and the level it needs. A talent with no first row, or a tree
// with no complete unlock rule, counts as open.
bool SlgBuildingHelper::CheckBuildingTypeLevelEnough(std::int32_t talentId) {
  const config::CampAcademySkill* first = GetCampAcademySkillConfig(talentId, 1);
  if (!first) return true;
  const config::CampAcademySkillUnlock* unlock = config::CampAcademySkillUnlockTable::Instance().Get(first->Label);
  if (!unlock || unlock->UnlockLabelLv.size() < 2) return true;
  return GetCampLevel(unlock->UnlockLabelLv[0]) >= unlock->UnlockLabelLv[1];
}

// The lowest command value wins among unfinished talents of open trees. Cost and prerequisites are
// not looked at, so the result may not be startable yet.
std::int32_t SlgBuildingHelper::GetRecommondSearchId() {
  const config::CampAcademySkillTable& table = config::CampAcademySkillTable::Instance();
  std::int32_t best = 0;
  std::int32_t bestValue = 0;
  for (std::int32_t id : table.TalentIds()) {
    const std::int32_t learned = Learned(id);
    if (learned >= table.MaxLevel(id) || !CheckBuildingTypeLevelEnough(id)) continue;
    // Levels 0 and 1 share the value of level 1, since an unlearned talent has no row of its own.
    const std::int32_t value = table.GetCommandValue(id, learned < 2 ? 1 : learned);
    // The strict comparison keeps the earlier talent on a tie: if talents 1 and 3 both rank 5, the
    // result is 1. A best of 0 marks that none has been taken yet.
    if (best == 0 || value < bestValue) {
      best = id;
      bestValue = value;
    }
  }
  return best;
}

// 0 is no research, 1 running, 2 past its end while the id is still set. The end second itself
// already counts as 2.
std::int32_t SlgBuildingHelper::GetResearchState() {
  const SlgBWarCollegeData* c = College();
  if (!c || c->curLearningId <= 0) return 0;
  return net::ServerTimeHelper::unixTime() < c->learningEndTime ? 1 : 2;
}

std::int32_t SlgBuildingHelper::GetInResearchTalentId(Agent& agent) {
  const std::int32_t id = agent.Get<SlgBWarCollegeData>().curLearningId;
  return id < 1 ? -1 : id;
}

// Gives the end time, not the time left, and the second argument has no effect. This overload
// gives -1 when no talent is being learned; the other one looks at the end time alone.
std::int64_t SlgBuildingHelper::GetInResearchTalentTime(Agent& agent, std::int32_t) {
  const SlgBWarCollegeData& c = agent.Get<SlgBWarCollegeData>();
  return c.curLearningId < 1 ? -1 : c.learningEndTime;
}

std::int64_t SlgBuildingHelper::GetInResearchTalentTime(Agent& agent) {
  const std::int64_t end = agent.Get<SlgBWarCollegeData>().learningEndTime;
  return end < 1 ? -1 : end;
}

std::int32_t SlgBuildingHelper::GetSelectTalentId(Agent& agent) { return agent.Get<SlgBWarCollegeData>().SelectTalentID; }

void SlgBuildingHelper::SetSelectTalentId(Agent& agent, std::int32_t selectId) {
  agent.Get<SlgBWarCollegeData>().SelectTalentID = selectId;
}

// A running research is returned even before it ends, while HasResearch is false until then. So a
// nonzero id here does not mean there is something to do now.
std::int32_t SlgBuildingHelper::HasResearchId() {
  const SlgBWarCollegeData* c = College();
  if (c && c->curLearningId > 0) return c->curLearningId;
  return StartableTalent();
}

bool SlgBuildingHelper::HasResearch() {
  const SlgBWarCollegeData* c = College();
  if (c && c->curLearningId > 0) return net::ServerTimeHelper::unixTime() >= c->learningEndTime;
  return StartableTalent() != 0;
}

std::int32_t SlgBuildingHelper::TechHelpTime(Agent& agent) { return agent.Get<SlgBWarCollegeData>().HelpTimes; }
std::int32_t SlgBuildingHelper::TechHelpedTime(Agent& agent) { return agent.Get<SlgBWarCollegeData>().HelpedTimes; }

std::int32_t SlgBuildingHelper::TechHelpedAdditionTime(Agent& agent) {
  return player::AdditionHelper::GetAdditionCount(agent, pbproto::AdditionType::AdditionTechHelpValue, 0);
}

// True means there is nobody to ask for help: no friend, and no clan or a clan of one.
// GetCurBuildingState then shows SpeedUp instead of Help.
bool SlgBuildingHelper::HadHelped(Agent& agent) {
  const auto& hadFriend = CampServices::Get().hadFriend;
  if (hadFriend && hadFriend()) return false;
  return !clan::ClanHelper::HadClan(agent) || clan::ClanHelper::OnlyOneClanMember(agent);
}

// The first bonus adds to the level's efficiency and the final one multiplies the sum: 1.25 with
// bonuses 0.05 and 1 gives 1.3 * 2 = 2.6. A college level without a row counts as 1.
double SlgBuildingHelper::GetWarCollegeStudyRate() {
  const config::CampAcademyLevel* row =
      config::CampAcademyLevelTable::Instance().Get(GetCampLevel(data::ClientParameterFields::WarCollegeId));
  const double e = row ? row->Efficient : 1.0;
  return (e + AcademyAddition(pbproto::AdditionType::AdditionCampAcademyRate)) *
         (1 + AcademyAddition(pbproto::AdditionType::AdditionCampAcademyRateFinal));
}

std::int64_t SlgBuildingHelper::GetAfterEffectCostTime(std::int64_t costTime) {
  double rate = GetWarCollegeStudyRate();
  // Written as a negation so that a NaN rate is caught along with zero and negative ones. The
  // static flag keeps repeated calls from filling the log.
  if (!(rate > 0)) {
    static bool logged = false;
    if (!logged) core::Log::Error("[Camp] study rate " + std::to_string(rate) + " counts as 1");
    logged = true;
    rate = 1;
  }
  // A rate from the server so small that the time passes the int64 holds at its top.
  const float study = std::floor(static_cast<float>(costTime) / rate);
  return core::ServerNumber::Or<std::int64_t>(study, study > 0 ? std::numeric_limits<std::int64_t>::max() : 0, "study time");
}

// Buildings use the city's efficiency, not the college's study rate.
std::int32_t SlgBuildingHelper::GetBuildingAfterEffectCostTime(std::int32_t costTime) {
  const pbproto::CampCityInfo* city = GetCampCityInfo();
  double efficient = city ? city->Efficient : 0;
  if (!(efficient > 0)) {
    // No city record yet, or a rate that would divide by zero: the time stands as it is.
    static bool logged = false;
    if (!logged) core::Log::Error("[Camp] city efficiency " + std::to_string(efficient) + " counts as 1");
    logged = true;
    efficient = 1;
  }
  // An efficiency from the server so small that the time passes the int holds at its top.
  const float building = std::floor(static_cast<float>(costTime) / efficient);
  // The fallback applies when the value does not fit: 100 at an efficiency of 1e-300 gives the
  // int's maximum.
  return core::ServerNumber::Or<std::int32_t>(building, building > 0 ? std::numeric_limits<std::int32_t>::max() : 0,
                                              "building time");
}

// A fraction, not a percentage: 10 learned levels in a tree of 40 give 0.25. A talent whose level
// has no row adds nothing.
float SlgBuildingHelper::GetCompletePercent(Agent& agent, std::int32_t type) {
  std::int32_t sum = 0;
  for (const auto& [id, level] : agent.Get<SlgBWarCollegeData>().talentLevel) {
    const config::CampAcademySkill* row = GetCampAcademySkillConfig(id, level);
    if (row && static_cast<std::int32_t>(row->Label) == type) sum += level;
  }
  return static_cast<float>(sum) / static_cast<float>(config::CampAcademySkillTable::Instance().GetLabelCount(
                                       static_cast<pbproto::AcademySkillLabelType>(type)));
}

// Adds up learned levels over the trees of the group; unlike GetCompletePercent it is a plain sum,
// not a share.
std::int32_t SlgBuildingHelper::GetGroupCompeleteLevel(std::int32_t group) {
  const SlgBWarCollegeData* c = College();
  if (!c) return 0;
  const auto labels = config::CampAcademySkillTable::Instance().GetGroupList(group);
  std::int32_t sum = 0;
  for (const auto& [id, level] : c->talentLevel) {
    const config::CampAcademySkill* row = GetCampAcademySkillConfig(id, level);
    if (row && std::find(labels.begin(), labels.end(), row->Label) != labels.end()) sum += level;
  }
  return sum;
}

// Returns a flat list of attribute id and value, with equal ids merged. If tree 1 gives "8,3" and
// tree 4 gives "7,2,8,1", the result is 8, 4, 7, 2.
std::vector<double> SlgBuildingHelper::GetWarCollegeAllPropAdd() {
  std::vector<double> out;
  core::GameAgentBase* agent = AcademyAgent();
  if (!agent) return out;
  for (std::int32_t label = 1; label <= 12; ++label) {
    const std::int32_t p = static_cast<std::int32_t>(GetCompletePercent(*agent, label) * 100.0f);
    const config::CampAcademyProcessAttr* chosen = nullptr;
    for (const config::CampAcademyProcessAttr* row :
         config::CampAcademyProcessAttrTable::Instance().Get(static_cast<pbproto::AcademySkillLabelType>(label))) {
      // The last matching row wins, so the rows of a tree must stand in rising Process order. At
      // 25, rows 0, 20 and 50 leave the row of 20 chosen.
      if (row && row->Process <= p) chosen = row;
    }
    if (!chosen) continue;
    for (std::size_t i = 0; i + 1 < chosen->AttrList.size(); i += 2) {
      bool merged = false;
      for (std::size_t k = 0; k + 1 < out.size(); k += 2) {
        if (out[k] == chosen->AttrList[i]) {
          out[k + 1] += chosen->AttrList[i + 1];
          merged = true;
          break;
        }
      }
      if (!merged) {
        out.push_back(chosen->AttrList[i]);
        out.push_back(chosen->AttrList[i + 1]);
      }
    }
  }
  return out;
}

// A talent adds the value of its present level's row, not the sum of the rows below it. With rows
// 0.5, 0.25 and 0.25, level 3 adds 0.25, so each row must hold the full bonus of its level.
float SlgBuildingHelper::GetAdditionValue(Agent& agent, pbproto::AdditionType additionType, std::int32_t buildingId) {
  float sum = 0;
  for (const auto& [id, level] : agent.Get<SlgBWarCollegeData>().talentLevel) {
    const config::CampAcademySkill* row = GetCampAcademySkillConfig(id, level);
    if (row && row->AdditionType == additionType && row->AdditionID == buildingId) sum += row->AdditionValue;
  }
  if (additionType == pbproto::AdditionType::AdditionBuildProduceMax) {
    sum += static_cast<float>(player::AdditionHelper::GetAdditionValue(agent, additionType, 0));
  }
  return sum;
}

std::int64_t SlgBuildingHelper::GetAdditionValueTime(Agent& agent, std::int32_t building) {
  using pbproto::AdditionType;
  // The server's bonuses (doubles): one no int64 holds is refused (logged) and counts nothing.
  const auto held = [&agent](std::int32_t id) {
    return core::ServerNumber::Or<std::int64_t>(
        player::AdditionHelper::GetAdditionValue(agent, AdditionType::AdditionBuildProduceMax, id), 0, "produce time addition");
  };
  // The building's own bonus plus the one under id 0: 30 and 5 give 35. Two of 9.2e18 would pass
  // the int64, so the sum stays at its maximum.
  return core::ServerNumber::HeldSum(held(building), held(0));
}

SlgBuildingHelper::CampBuildingState SlgBuildingHelper::GetCurBuildingState(std::int32_t slgBuildingId) {
  core::GameAgentBase* agent = AcademyAgent();
  if (!agent) return CampBuildingState::Normal;
  // InLevelUpFinish, InLevelUpState and GetCampLevel over one look-up of the record and one
  // reading of the clock: the HUD asks this of every building each frame.
  const pbproto::CampInfo* info = GetCampInfo(*agent, slgBuildingId);
  const std::int64_t now = info ? net::ServerTimeHelper::GetUnixTime(agent) : 0;
  // Must come before the running test below: in the second when now equals EndTime both conditions
  // hold, and the building has to show as finished.
  if (info && now >= info->EndTime && info->StartTime > 0) return CampBuildingState::FinsihUpgrade;
  if (!(info && info->StartTime >= 1 && info->EndTime >= now)) {
    // A building without a record counts as level 0, so its first level is what gets tested.
    return SlgBuildingViewHelper::CheckUpLevelCondition(slgBuildingId, (info ? info->Level : 0) + 1)
               ? CampBuildingState::CanUpgrade
               : CampBuildingState::Normal;
  }
  const auto& inHelp = CampServices::Get().isInHelp;
  // Help is offered when it can still be asked for. If isInHelp says yes for this building, or
  // there is nobody to ask, speeding up is what remains.
  if ((inHelp && inHelp(pbproto::HelpType::HelpCampUpgrade, slgBuildingId)) || HadHelped(*agent)) {
    return CampBuildingState::SpeedUp;
  }
  return CampBuildingState::Help;
}

// Both bonuses, the one under id 0 and the building's own, are read as whole counts and subtracted
// from 1. A bonus of 0.5 therefore cuts nothing, and a cost of 100 stays 100.
std::int32_t SlgBuildingHelper::GetUpgradeCost(Agent& agent, std::int32_t total, std::int32_t building) {
  using pbproto::AdditionType;
  const std::int32_t a = player::AdditionHelper::GetAdditionCount(agent, AdditionType::AdditionBuildCost, 0);
  const std::int32_t b = player::AdditionHelper::GetAdditionCount(agent, AdditionType::AdditionBuildCost, building);
  // The addition counts are the server's: their sum and the product go through the checked
  // conversion (held at the int's ends) instead of overflowing.
  const float cost = static_cast<float>(1 - static_cast<std::int64_t>(a) - b) * static_cast<float>(total);
  // The sign picks the end: two bonuses of 2000000000 make the cost far below zero, so it is held
  // at the int's lowest value.
  return core::ServerNumber::Or<std::int32_t>(
      cost, cost > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::lowest(), "upgrade cost");
}

std::int32_t SlgBuildingHelper::GetWorkerCost(Agent& agent, std::int32_t total, std::int32_t building) {
  using pbproto::AdditionType;
  const std::int32_t a = player::AdditionHelper::GetAdditionCount(agent, AdditionType::AdditionBuildWorkerCost, 0);
  const std::int32_t b = player::AdditionHelper::GetAdditionCount(agent, AdditionType::AdditionBuildWorkerCost, building);
  return (1 - a - b) * total;
}

std::string SlgBuildingHelper::GetBuildingName(std::int32_t buildingId) { return GetCampName(buildingId); }

// Either list may be null or empty, and that part of the request then keeps its default. Given
// lists are copied, so the caller keeps its own.
void SlgBuildingHelper::ReqTalent(Agent& agent, pbproto::CampAcademyRequestType reqType, std::int32_t talentId,
                                  const std::vector<pbproto::AccelerateItem>* item,
                                  const std::vector<pbproto::CampAcademySkill>* quickLearnList) {
  pbproto::CampAcademyRequest req;
  req.reqType = reqType;
  req.skillId = talentId;
  if (item && !item->empty()) req.speedUpItemList = *item;
  if (quickLearnList && !quickLearnList->empty()) req.QuickLearnList = *quickLearnList;
  SendAcademy(agent, req);
}

// The same request as ReqTalent for a single speed-up item; a null item sends an empty list.
void SlgBuildingHelper::ReqSingleItemTalent(Agent& agent, pbproto::CampAcademyRequestType reqType, std::int32_t talentId,
                                            const pbproto::AccelerateItem* item) {
  pbproto::CampAcademyRequest req;
  req.reqType = reqType;
  req.skillId = talentId;
  if (item) req.speedUpItemList.push_back(*item);
  SendAcademy(agent, req);
}

}  // namespace camp
