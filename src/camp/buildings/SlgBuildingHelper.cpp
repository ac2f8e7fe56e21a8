// The core of the camp rules: one building's facts, the conditions to build and to
// level up, and the camp requests.
#include "camp/buildings/SlgBuildingHelper.h"

#include "camp/buildings/SlgBLevelData.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampCityLevelTable.h"
#include "config/CampLevelTable.h"
#include "config/CampTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/CampBase.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camp.pb.h"
#include "net/messages/camptrainer.pb.h"
#include "unlock/SystemUnlockHelper.h"

namespace camp {

namespace {

// Without a default agent the message is dropped silently. The callers return nothing, so they
// cannot tell whether a request went out.
void SendMain(const pbproto::Message& msg) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, msg);
}

void SendCamp(pbproto::CampRequestType type, std::int32_t campId, std::vector<pbproto::AccelerateItem> items = {}) {
  pbproto::CampRequest req;
  req.reqType = type;
  req.CampId = campId;
  req.speedUpItemList = std::move(items);
  SendMain(req);
}

// Fills every field for each kind of request. Receive and speed-up have no use for a level or
// count and pass 0 with the plain train type.
void SendTrainer(pbproto::CampTrainerRequestType type, std::int32_t lv, std::int64_t count,
                 pbproto::CampTrainerRequestTrainType trainType, std::vector<pbproto::AccelerateItem> items = {}) {
  pbproto::CampTrainerRequest req;
  req.reqType = type;
  req.SoldierLv = lv;
  req.Count = count;
  req.TrainType = trainType;
  req.speedUpItemList = std::move(items);
  SendMain(req);
}

// Server time, since the start and end times compared with it come from the server.
std::int64_t Now(core::GameAgentBase& agent) { return net::ServerTimeHelper::GetUnixTime(&agent); }

core::GameAgentBase* DefaultAgent() { return core::GameAgentBase::Default(); }

}  // namespace

// ---- One camp building ----

const pbproto::CampInfo* SlgBuildingHelper::GetCampInfo(Agent& agent, std::int32_t campID) {
  // The pointer belongs to SlgBLevelData, so do not keep it. The functions below take null to mean
  // that the camp is not unlocked.
  return agent.Get<SlgBLevelData>().Find(campID);
}

// Having an entry is enough, whatever its level.
bool SlgBuildingHelper::IsUnlock(Agent& agent, std::int32_t campID) { return GetCampInfo(agent, campID) != nullptr; }

// 0 stands for a camp that is not unlocked, so level conditions need no separate check for it.
std::int32_t SlgBuildingHelper::GetCampLevel(Agent& agent, std::int32_t campId) {
  const pbproto::CampInfo* info = GetCampInfo(agent, campId);
  return info ? info->Level : 0;
}

std::int32_t SlgBuildingHelper::GetCampLevel(std::int32_t campId) {
  Agent* agent = DefaultAgent();
  return agent ? GetCampLevel(*agent, campId) : 0;
}

std::int64_t SlgBuildingHelper::LevelUpStartTime(Agent& agent, std::int32_t campId) {
  const pbproto::CampInfo* info = GetCampInfo(agent, campId);
  return info ? info->StartTime : 0;
}

std::int64_t SlgBuildingHelper::GetLevelUpStartTime(Agent& agent, std::int32_t infoBuildingCampId) {
  return LevelUpStartTime(agent, infoBuildingCampId);
}

std::int64_t SlgBuildingHelper::GetLevelUpEndTime(Agent& agent, std::int32_t infoBuildingCampId) {
  const pbproto::CampInfo* info = GetCampInfo(agent, infoBuildingCampId);
  return info ? info->EndTime : 0;
}

// The end second still counts as running. For an upgrade from 100 to 200 this is true at 200,
// where InLevelUpFinish is true as well, and false at 201.
bool SlgBuildingHelper::InLevelUpState(Agent& agent, std::int32_t campId) {
  const pbproto::CampInfo* info = GetCampInfo(agent, campId);
  return info && info->StartTime >= 1 && info->EndTime >= Now(agent);
}

// The StartTime check matters: a camp without an upgrade has both times at 0, and the end time
// alone would make it look finished.
bool SlgBuildingHelper::InLevelUpFinish(Agent& agent, std::int32_t campId) {
  const pbproto::CampInfo* info = GetCampInfo(agent, campId);
  return info && Now(agent) >= info->EndTime && info->StartTime > 0;
}

// A camp is at its top when the table has no row for the next level. A camp that is not unlocked
// gives false, as does a missing agent.
bool SlgBuildingHelper::IsBuildingMaxLevel(std::int32_t campID) {
  Agent* agent = DefaultAgent();
  if (!agent) return false;
  const pbproto::CampInfo* info = GetCampInfo(*agent, campID);
  return info && config::CampLevelTable::Instance().Get(campID, core::ServerNumber::HeldSum(info->Level, 1)) == nullptr;
}

std::string SlgBuildingHelper::GetCampName(std::int32_t campID) {
  const config::Camp* row = config::CampTable::Instance().Get(campID);
  return row ? row->Name : std::string();
}

// The result is cleared first, so earlier contents are lost even if the type has no camps. The ids
// keep the order of the table.
void SlgBuildingHelper::GetCampsByID(Agent& agent, pbproto::CampType campType, std::vector<std::int32_t>* result) {
  if (!result) return;
  result->clear();
  const std::vector<std::int32_t>* ids = config::CampTable::Instance().GetCampIDsByType(campType);
  if (!ids) return;
  for (std::int32_t id : *ids) {
    if (IsUnlock(agent, id)) result->push_back(id);
  }
}

std::int32_t SlgBuildingHelper::GetBuildId() { return data::ClientParameterFields::SlgBeastTrainerId; }

std::int32_t SlgBuildingHelper::GetBuildLv() { return GetCampLevel(GetBuildId()); }

// Asks for a level above 0, which is stricter than IsUnlock: a trainer with an entry at level 0
// does not count here.
bool SlgBuildingHelper::TrainerUnlock() { return GetBuildLv() > 0; }

const config::Camp* SlgBuildingHelper::GetCampCfg() { return config::CampTable::Instance().Get(GetBuildId()); }

bool SlgBuildingHelper::IsCampDirty(Agent& agent, std::int32_t campID) {
  const pbproto::CampInfo* info = GetCampInfo(agent, campID);
  return info && info->IsDirty();
}

bool SlgBuildingHelper::IsCampDirtyAndTimeOut(Agent& agent, std::int32_t slgBuildingId) {
  return IsCampDirty(agent, slgBuildingId);
}

// The gate also counts as dirty once its upgrade time has run out, even if its flag is not set.
bool SlgBuildingHelper::IsTowerCampDirty(Agent& agent) {
  const pbproto::CampInfo* info = GetCampInfo(agent, data::ClientParameterFields::TownGateId);
  if (!info) return false;
  return info->IsDirty() || (info->StartTime >= 1 && Now(agent) >= info->EndTime);
}

// ---- Conditions ----

bool SlgBuildingHelper::CheckPreLevel(std::int32_t buildID, std::int32_t level) { return GetCampLevel(buildID) >= level; }

// The array holds camp id and level in turn: {10501, 2} fails while camp 10501 is at level 1. An
// empty array passes. The levels come from the default agent, as CheckPreLevel takes none.
bool SlgBuildingHelper::InsertLevelCond(std::span<const std::int32_t> array) {
  bool all = true;
  // Pairs only: a lone last number has no level to compare and is ignored.
  for (std::size_t i = 0; i + 1 < array.size(); i += 2) {
    if (!CheckPreLevel(array[i], array[i + 1])) all = false;
  }
  return all;
}

// Checks the system unlock, the conditions of the level 1 row and, for houses, the number of
// people. A part with no config row or no system id sets no condition; just a missing camp row
// refuses outright.
bool SlgBuildingHelper::CanUnlock(Agent& agent, std::int32_t campID) {
  const config::Camp* row = config::CampTable::Instance().Get(campID);
  if (!row) return false;
  bool ok = true;
  if (row->SystemID != config::SystemUnlockID{}) ok = unlock::SystemUnlockHelper::CheckUnlock(&agent, row->SystemID, false);
  if (const config::CampLevel* first = config::CampLevelTable::Instance().Get(campID, 1)) {
    ok = ok && InsertLevelCond(first->UpgradeCondition);
  }
  if (row->Type == pbproto::CampType::CampHouse) {
    const config::CampCityHouseLevel* need = config::CampCityHouseLevelTable::Instance().Get(campID, 1);
    // The number of people is a threshold to reach, so an equal number is enough.
    ok = ok && (!need || GetAllHousePeople() >= need->UpgradeNeedPeople);
  }
  return ok;
}

// Runs through the reasons to refuse and stops at the first: a running upgrade, a locked camp, no
// next level, other camps too low, too little money, too few people. It only checks; nothing is
// spent or sent.
bool SlgBuildingHelper::CanLevelUp(Agent& agent, std::int32_t campID) {
  if (InLevelUpState(agent, campID)) return false;
  const pbproto::CampInfo* info = GetCampInfo(agent, campID);
  if (!info) return false;
  const std::int32_t level = info->Level;
  // The conditions and costs stand in the row of the level to be reached: a camp at level 3 is
  // checked against row 4.
  const config::CampLevel* next = config::CampLevelTable::Instance().Get(campID, core::ServerNumber::HeldSum(level, 1));
  if (!next) return false;
  const std::vector<std::int32_t>& cond = next->UpgradeCondition;
  if (cond.size() > 1) {
    for (std::size_t i = 0; i + 1 < cond.size(); i += 2) {
      const pbproto::CampInfo* other = GetCampInfo(agent, cond[i]);
      // A locked camp fails even if the level asked for is 0. CheckPreLevel differs here, as it
      // counts a locked camp as level 0 and would pass it.
      if (!other || other->Level < cond[i + 1]) return false;
    }
  }
  const std::vector<std::int64_t>& cost = next->UpgradeCost;
  if (cost.size() > 1) {
    // Money id and amount in turn: {1, 500, 2, 30} asks for 500 of id 1 and 30 of id 2.
    for (std::size_t i = 0; i + 1 < cost.size(); i += 2) {
      // The list is 64-bit for the sake of the amounts, so the id has to be narrowed for the
      // lookup.
      if (item::ItemHelper::GetMoneyNum(agent, static_cast<std::int32_t>(cost[i])) < cost[i + 1]) return false;
    }
  }
  const config::Camp* row = config::CampTable::Instance().Get(campID);
  if (row && row->Type == pbproto::CampType::CampCity) {
    const config::CampCityLevel* city = config::CampCityLevelTable::Instance().Get(core::ServerNumber::HeldSum(level, 1));
    // A city without a row for the next level is refused, while a house without one below passes
    // this check.
    if (!city || GetAllHousePeople() < city->UpgradeNeedPeople) return false;
  } else if (row && row->Type == pbproto::CampType::CampHouse) {
    const config::CampCityHouseLevel* house = config::CampCityHouseLevelTable::Instance().Get(campID, level + 1);
    if (house && GetAllHousePeople() < house->UpgradeNeedPeople) return false;
  }
  return true;
}

// ---- Requests ----

void SlgBuildingHelper::ReqLevelUp(std::int32_t campId) { SendCamp(pbproto::CampRequestType::CampReqStartUpgrade, campId); }

void SlgBuildingHelper::ReqLevelUpComplete(std::int32_t campId) {
  SendCamp(pbproto::CampRequestType::CampReqCompleteUpgrade, campId);
}

// A null list and an empty one send the same request, a speed-up without items.
void SlgBuildingHelper::ReqLevelUpSpeeedUpList(std::int32_t campId, const std::vector<pbproto::AccelerateItem>* items) {
  SendCamp(pbproto::CampRequestType::CampReqSpeedUp, campId,
           items && !items->empty() ? *items : std::vector<pbproto::AccelerateItem>{});
}

// Uses the same request as the list form, with one item, or with none if item is null.
void SlgBuildingHelper::ReqLevelUpSpeeedUpSingle(std::int32_t campId, const pbproto::AccelerateItem* item) {
  std::vector<pbproto::AccelerateItem> items;
  if (item) items.push_back(*item);
  SendCamp(pbproto::CampRequestType::CampReqSpeedUp, campId, std::move(items));
}

void SlgBuildingHelper::ReqActive(std::int32_t campId) { SendCamp(pbproto::CampRequestType::CampReqOpenCampAttr, campId); }

void SlgBuildingHelper::ReqInWait(std::int32_t campId) { SendCamp(pbproto::CampRequestType::CampReqBuilderQueueJoin, campId); }

void SlgBuildingHelper::ReqWaitCancel(std::int32_t campId) {
  SendCamp(pbproto::CampRequestType::CampReqBuilderQueueCancel, campId);
}

// The check concerns the queue and no single camp, so the id is 0.
void SlgBuildingHelper::ReqCheckWait() { SendCamp(pbproto::CampRequestType::CampReqBuilderQueueCheck, 0); }

// Training and upgrading share one request type. TrainType alone tells them apart, so a mix-up
// here would start the wrong kind of batch.
void SlgBuildingHelper::RequestTrain(std::int32_t SoldierLv, std::int64_t Count) {
  SendTrainer(pbproto::CampTrainerRequestType::CampTrainerReqTrain, SoldierLv, Count,
              pbproto::CampTrainerRequestTrainType::CampTrainerRequestTrainTypeTrain);
}

void SlgBuildingHelper::RequestlevelUp(std::int32_t SoldierLv, std::int64_t Count) {
  SendTrainer(pbproto::CampTrainerRequestType::CampTrainerReqTrain, SoldierLv, Count,
              pbproto::CampTrainerRequestTrainType::CampTrainerRequestTrainTypeUpgrade);
}

// Names no level or count, so the caller need not know which units are finished.
void SlgBuildingHelper::RequestReceive() {
  SendTrainer(pbproto::CampTrainerRequestType::CampTrainerReqReceive, 0, 0,
              pbproto::CampTrainerRequestTrainType::CampTrainerRequestTrainTypeTrain);
}

// The request does not say which batch is meant; it carries just the items to use.
void SlgBuildingHelper::RequestSpeedUp(const std::vector<pbproto::AccelerateItem>* itemList) {
  SendTrainer(pbproto::CampTrainerRequestType::CampTrainerReqSpeedUp, 0, 0,
              pbproto::CampTrainerRequestTrainType::CampTrainerRequestTrainTypeTrain,
              itemList ? *itemList : std::vector<pbproto::AccelerateItem>{});
}

void SlgBuildingHelper::RequestSpeedUpSingle(const pbproto::AccelerateItem* item) {
  std::vector<pbproto::AccelerateItem> items;
  if (item) items.push_back(*item);
  SendTrainer(pbproto::CampTrainerRequestType::CampTrainerReqSpeedUp, 0, 0,
              pbproto::CampTrainerRequestTrainType::CampTrainerRequestTrainTypeTrain, std::move(items));
}

// Sends over the connection of the agent passed in. SendMain would use the default agent instead,
// which need not be the same one.
void SlgBuildingHelper::RequestSlgHelp(Agent& agent, pbproto::HelpRequestType helpType, std::int32_t id, pbproto::HelpType type,
                                       const std::string& playerId) {
  pbproto::HelpRequest req;
  req.reqType = helpType;
  req.ID = id;
  req.Type = type;
  req.SetplayerUid(playerId);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// Asks for help with the training batch, on behalf of the default agent; without one nothing is
// sent.
void SlgBuildingHelper::RequestAskHelp() {
  Agent* agent = DefaultAgent();
  if (!agent) return;
  RequestSlgHelp(*agent, pbproto::HelpRequestType::HelpRequestHelped, 1, pbproto::HelpType::HelpTrain, std::string());
}

}  // namespace camp
