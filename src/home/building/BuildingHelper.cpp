/*
 * Answers building questions by joining two sources: the agent's building records, which give the
 * current level, and the config tables, which give names, conditions and costs. Most level-up
 * queries start at NextLevelRow, then walk that row's PreLevel list, a flat run of building and
 * level pairs. The condition structs they fill are what the text and tip methods turn into words.
 * Requests only send a message on the main connection; no record is changed here. The price
 * calculation of TalentHelper sits at the end because the affordability check depends on it.
 */
#include "home/building/BuildingHelper.h"

#include <cmath>

#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "core/StringHelper.h"
#include "data/params/HomeBuilding.h"
#include "home/building/BuildingData.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace home {

namespace {

// Without a default agent each level reads 0, so a condition that needs level 1 or more fails.
std::int32_t DefaultLevel(std::int32_t buildingId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? BuildingHelper::GetLevel(*agent, buildingId) : 0;
}

}  // namespace

const pbproto::BuildingInfo* BuildingHelper::GetBuildingInfo(Agent& agent, std::int32_t buildingId) {
  return agent.Get<BuildingData>().Find(buildingId);
}

// A building counts as unlocked once it has a record, whatever level the record holds.
bool BuildingHelper::IsUnlock(Agent& agent, std::int32_t buildingId) { return GetBuildingInfo(agent, buildingId) != nullptr; }

std::int32_t BuildingHelper::GetLevel(Agent& agent, std::int32_t buildingId) {
  const pbproto::BuildingInfo* info = GetBuildingInfo(agent, buildingId);
  return info ? info->Level : 0;
}

std::int32_t BuildingHelper::GetAllLevel(Agent& agent) {
  std::int32_t sum = 0;
  // The levels are the server's: the sum is held at the int's ends.
  for (std::int32_t id : config::BuildingTable::Instance().SkinGroups)
    sum = core::ServerNumber::HeldSum(sum, GetLevel(agent, id));
  return sum;
}

std::string BuildingHelper::GetBuildingName(std::int32_t buildID) {
  const config::Building* row = config::BuildingTable::Instance().Get(buildID);
  return row ? std::string(row->Name) : std::string();
}

bool BuildingHelper::IsInfoDirty(const BuildingData& data, std::int32_t buildID) {
  const pbproto::BuildingInfo* info = data.Find(buildID);
  return info && info->IsDirty();
}

std::optional<std::vector<const config::BuildingLevel*>> BuildingHelper::GetLevelListById(std::int32_t id) {
  return config::BuildingLevelTable::Instance().GetIDShowList(id);
}

bool BuildingHelper::CanUnlock(Agent& agent, std::int32_t buildingId) {
  const config::Building* row = config::BuildingTable::Instance().Get(buildingId);
  if (!row) return false;
  if (row->Type == pbproto::BuildingType::BuildingShow) {
    return unlock::SystemUnlockHelper::CheckUnlock(&agent, row->SystemID, false);
  }
  // Other building types open by the conditions of their level 1 row. Without that row the
  // building can't be unlocked; with an empty condition list it can be at once.
  const config::BuildingLevel* first = config::BuildingLevelTable::Instance().Get(buildingId, 1);
  return first && CheckPreLevel(first->PreLevel);
}

bool BuildingHelper::CheckPreLevel(std::span<const std::int32_t> prelevels) {
  // Comparing i + 1 with the size, rather than i with size - 1, keeps an empty list from wrapping
  // the unsigned size. An empty list passes.
  for (std::size_t i = 0; i + 1 < prelevels.size(); i += 2) {
    if (!CheckPreLevel(prelevels[i], prelevels[i + 1])) return false;
  }
  return true;
}

bool BuildingHelper::CheckPreLevel(std::int32_t buildID, std::int32_t level) { return DefaultLevel(buildID) >= level; }

const config::BuildingLevel* BuildingHelper::NextLevelRow(Agent& agent, std::int32_t buildingId) {
  // A building without a record has level 0, so this finds its level 1 row. The held sum keeps a
  // level at the int's end from overflowing.
  return config::BuildingLevelTable::Instance().Get(buildingId, core::ServerNumber::HeldSum(GetLevel(agent, buildingId), 1));
}

bool BuildingHelper::CheckCanLevelUp(Agent& agent, std::int32_t buildingId, BuildingCond& cond) {
  // Cleared first, so a missing next row returns false with all zeros, which tells it apart from
  // an unmet condition.
  cond = {};
  const config::BuildingLevel* next = NextLevelRow(agent, buildingId);
  if (!next) return false;
  const auto& pre = next->PreLevel;
  for (std::size_t i = 0; i + 1 < pre.size(); i += 2) {
    // Filled before the test so that the failing pair is left for the caller. With PreLevel {1, 5,
    // 2, 3} and levels 5 and 2, it stops at id 2, lv 2, needLv 3.
    cond.id = pre[i];
    cond.lv = GetLevel(agent, pre[i]);
    cond.needLv = pre[i + 1];
    if (cond.lv < cond.needLv) return false;
  }
  return true;
}

bool BuildingHelper::CheckCanLevelUpSum(Agent& agent, std::int32_t buildingId, BuildingSumCond& cond) {
  cond = {};
  const config::BuildingLevel* next = NextLevelRow(agent, buildingId);
  if (!next) return false;
  const auto& pre = next->PreLevel;
  cond.total = static_cast<std::int32_t>(pre.size() / 2);
  // A failed pair doesn't end the loop, since the later ones must still be counted. PreLevel {1,
  // 5, 2, 3} with levels 4 and 3 gives total 2, success 1 and false, while id, lv and needLv
  // describe the met second pair.
  bool ok = true;
  for (std::size_t i = 0; i + 1 < pre.size(); i += 2) {
    cond.id = pre[i];
    cond.lv = GetLevel(agent, pre[i]);
    cond.needLv = pre[i + 1];
    if (cond.lv >= cond.needLv) {
      ++cond.success;
    } else {
      ok = false;
    }
  }
  return ok;
}

bool BuildingHelper::CheckCanLevelUp(Agent& agent, std::int32_t buildID) {
  const config::BuildingLevel* next = NextLevelRow(agent, buildID);
  // Cost holds the money's id, then the base amount; both are read below, so a shorter list counts
  // as not affordable.
  if (!next || next->Cost.size() < 2) return false;
  BuildingCond cond;
  if (!CheckCanLevelUp(agent, buildID, cond)) return false;
  return item::ItemHelper::GetMoneyNum(agent, next->Cost[0]) >= TalentHelper::GetUpgradeCost(agent, next->Cost[1], buildID);
}

std::string BuildingHelper::GetCondText(const BuildingSumCond& cond) {
  // With a single condition the last pair is the only one, so the text can name its building.
  // Otherwise the text gives the progress count and the last pair's needed level.
  if (cond.total == 1) {
    return player::UITextHelper::GetStr("BuildingLevelUpCond", GetBuildingName(cond.id), cond.needLv, cond.lv, cond.needLv);
  }
  return player::UITextHelper::GetStr("AllBuildingLevelUpCond", cond.needLv, cond.success, cond.total);
}

void BuildingHelper::ShowCondTip(std::int32_t buildID, const BuildingCond& cond) {
  std::string text = player::UITextHelper::GetStr(config::SystemTipID::BuildingLevelUpTip);
  // The arguments are, in order, the required building, its needed level and the building to be
  // levelled up.
  std::string shown = core::StringHelper::Format(
      text, std::vector<std::string>{GetBuildingName(cond.id), std::to_string(cond.needLv), GetBuildingName(buildID)});
  ui::UIHelper::ShowTip(std::move(shown)).Forget();
}

std::vector<std::int32_t> BuildingHelper::GetDetailMoneyList(Agent& agent, std::int32_t buildID) {
  const config::BuildingLevel* next = NextLevelRow(agent, buildID);
  // The default list also serves when the next level costs money 2, which would otherwise appear
  // twice in the list below.
  if (!next || next->Cost.size() < 2 || next->Cost[0] == 2) return data::ClientParameterFields::BuildingDetailMoneyList;
  return {2, next->Cost[0]};
}

void BuildingHelper::ReqBuildingOp(Agent& agent, pbproto::BuildingRequestType reqType, std::int32_t buildingId,
                                   std::int32_t num) {
  pbproto::BuildingRequest req;
  req.reqType = reqType;
  req.ID = buildingId;
  req.Num = num;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void BuildingHelper::ReqUnlock(Agent& agent, std::int32_t buildingId) {
  ReqBuildingOp(agent, pbproto::BuildingRequestType::BuildingRequestUnlock, buildingId, 1);
}

void BuildingHelper::ReqUpgrade(Agent& agent, std::int32_t buildingId) {
  ReqBuildingOp(agent, pbproto::BuildingRequestType::BuildingRequestLevelUp, buildingId, 1);
}

std::int64_t TalentHelper::GetUpgradeCost(core::GameAgentBase& agent, std::int64_t total, std::int32_t building) {
  // Each addition is cut to a whole number before the two are summed: 0.6 and 0.6 count as 0, not
  // as 1.
  const auto whole = [&](std::int32_t id) {
    return std::trunc(
        static_cast<float>(player::AdditionHelper::GetAdditionValue(agent, pbproto::AdditionType::AdditionBuildCost, id)));
  };
  const float first = whole(0);
  const float second = whole(building);
  return core::ServerNumber::Or<std::int64_t>(std::trunc((1.0f - (first + second)) * static_cast<float>(total)), 0,
                                              "building cost");
}

}  // namespace home
