#include "worldmap/model/SlgDataHelper.h"

#include <string>

#include "config/ParameterTable.h"
#include "core/GameAgentBase.h"
#include "data/ClientParameterFields.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/chat.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgorder.pb.h"
#include "player/AdditionData.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgEntities.h"

namespace worldmap {

namespace detail_SlgDataHelper {

void Send(const pbproto::Message& message) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, message);
}

config::ItemEntity Item(const std::vector<std::int32_t>& rule) {
  return {rule.size() > 0 ? rule[0] : 0, rule.size() > 1 ? rule[1] : 0};
}

double StaminaAddition() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionStaminaCostPct, 0)
               : 0.0;
}

}  // namespace detail_SlgDataHelper

using detail_SlgDataHelper::Send;

void SlgDataHelper::EnterWorld() { Send(pbproto::SlgWorldEnterRequest()); }

void SlgDataHelper::ReportAoi(const AoiEntity& entity) { ReportAoi(entity.Bounds().Value); }

void SlgDataHelper::ReportAoi(const SlgRect& bounds) {
  pbproto::SlgReportAOIRequest request;
  request.MinX = bounds.xMin();
  request.MinY = bounds.yMin();
  request.MaxX = bounds.xMax();
  request.MaxY = bounds.yMax();
  Send(request);
}

void SlgDataHelper::ReportEmptyAoi() { Send(pbproto::SlgReportAOIRequest()); }

void SlgDataHelper::RequestUnitDetailInfo(std::int32_t tileIndex) {
  pbproto::SlgUnitDetailRequest request;
  request.TileIndex = tileIndex;
  Send(request);
}

void SlgDataHelper::Scout(std::int32_t tileIndex) {
  pbproto::SlgScoutTargetInfoRequest request;
  request.TileIndex = tileIndex;
  Send(request);
}

void SlgDataHelper::Sweep(std::int32_t coachIndex, std::int32_t tileIndex, std::int32_t times, std::int32_t tag,
                          std::int32_t level) {
  pbproto::SlgSweepMonstersRequest request;
  request.CoachIndex = coachIndex;
  request.Times = times;
  request.SetTileIndex(tileIndex);
  request.SetTag(tag);
  request.SetLevel(level);
  Send(request);
}

void SlgDataHelper::Attack(std::int32_t tileIndex, std::int32_t coachIndex) {
  pbproto::SlgAttackRequest request;
  request.TileIndex = tileIndex;
  request.CoachIndex = coachIndex;
  Send(request);
}

void SlgDataHelper::Stationed(std::int32_t tileIndex, std::int32_t coachIndex) {
  pbproto::SlgMigrateStrongholdRequest request;
  request.TileIndex = tileIndex;
  request.CoachIndex = coachIndex;
  Send(request);
}

void SlgDataHelper::Collect(std::int32_t tileIndex, std::int32_t coachIndex) {
  pbproto::SlgCollectResourceRequest request;
  request.TileIndex = tileIndex;
  request.CoachIndex = coachIndex;
  Send(request);
}

void SlgDataHelper::CancelCollect(std::int32_t tileIndex) {
  pbproto::SlgCloseCollectRequest request;
  request.TileIndex = tileIndex;
  Send(request);
}

void SlgDataHelper::Migrate(std::int32_t tileIndex, pbproto::SlgMigrateCampType type) {
  pbproto::SlgMigrateCampRequest request;
  request.TileIndex = tileIndex;
  request.MigrateType = type;
  Send(request);
}

void SlgDataHelper::CancelMigrate(std::int32_t tileIndex) {
  pbproto::SlgCancelMigrateCampRequest request;
  request.TileIndex = tileIndex;
  Send(request);
}

void SlgDataHelper::ConfirmMigrate(std::int32_t tileIndex) {
  pbproto::SlgMakeSureMigrateCampRequest request;
  request.TileIndex = tileIndex;
  Send(request);
}

void SlgDataHelper::ReqFixBeastCar(std::int32_t beastId) {
  pbproto::CampCoachRequest request;
  request.reqType = pbproto::CampCoachRequestType::CampCoachReqFix;
  request.CampId = beastId;
  Send(request);
}

void SlgDataHelper::Replenish(std::int32_t campId) {
  pbproto::CampCoachRequest request;
  request.reqType = pbproto::CampCoachRequestType::CampCoachReqReplenishSoldier;
  request.CampId = campId;
  Send(request);
}

void SlgDataHelper::ReqAdjustCar(std::int32_t campId, const std::vector<pbproto::CampCoachSlot>& slots) {
  pbproto::CampCoachRequest request;
  request.reqType = pbproto::CampCoachRequestType::CampCoachReqManualSetSoldier;
  request.CampId = campId;
  request.Slots.insert(request.Slots.end(), slots.begin(), slots.end());
  Send(request);
}

void SlgDataHelper::RequestCost(pbproto::CoachBehaviorCostType type, std::int32_t tileindex) {
  pbproto::SlgCoachBehaviorCostRequest request;
  request.SetBehavior(type);
  request.SetCombatTileIndex(tileindex);
  Send(request);
}

void SlgDataHelper::Search(std::int32_t searchId, std::int32_t level, bool depleted) {
  pbproto::SlgSearchUnitRequest request;
  request.SearchId = searchId;
  request.Level = level;
  request.SetDepleted(depleted);
  Send(request);
}

void SlgDataHelper::CoachBack(std::int32_t coachIndex) {
  pbproto::SlgCoachBackRequest request;
  request.CoachIndex = coachIndex;
  Send(request);
}

void SlgDataHelper::CoachImmediatelyBack(std::int32_t coachIndex) {
  pbproto::SlgCoachImmediatelyBackRequest request;
  request.CoachIndex = coachIndex;
  Send(request);
}

void SlgDataHelper::StrongholdBack(std::int32_t tileIndex) {
  pbproto::SlgStrongholdBackRequest request;
  request.TileIndex = tileIndex;
  Send(request);
}

void SlgDataHelper::Share(const SlgSareParameter& parameter, pbproto::ChatChannelType type) {
  pbproto::SlgShareRequest request;
  request.channel = type;
  request.data = parameter.Message;
  request.SetextraMessage(std::to_string(parameter.TileIndex));
  Send(request);
}

void SlgDataHelper::RequestCastlePlanShowInfo(std::int32_t tileIndex) {
  pbproto::SlgCastlePlanShowInfoRequest request;
  request.TileIndex = tileIndex;
  Send(request);
}

config::ItemEntity SlgDataHelper::GetScoutCost() { return detail_SlgDataHelper::Item(config::ParameterTable::SlgScoutCost); }
config::ItemEntity SlgDataHelper::GetAttackCastleCost() {
  return detail_SlgDataHelper::Item(config::ParameterTable::SlgAttackCastleCost);
}
config::ItemEntity SlgDataHelper::GetAssitantCastleCost() {
  return detail_SlgDataHelper::Item(config::ParameterTable::SlgAssitantCastleCost);
}
config::ItemEntity SlgDataHelper::GetAdventureMigrateCost() {
  return detail_SlgDataHelper::Item(config::ParameterTable::SlgMigrateCampHighLevelCost);
}
config::ItemEntity SlgDataHelper::GetImmediatelyBackCost() {
  return detail_SlgDataHelper::Item(config::ParameterTable::SlgCoachImmediatelyBackCost);
}

double SlgDataHelper::GetCoachStaminaCost() {
  return config::ParameterTable::SlgCoachStaminaCost * (1.0 + detail_SlgDataHelper::StaminaAddition());
}

double SlgDataHelper::GetAttackResCost(bool isProtected) {
  const double p = isProtected ? config::ParameterTable::SlgAttackProtectResStaminaCostPct : 0.0;
  return config::ParameterTable::SlgCoachStaminaCost * (1.0 + detail_SlgDataHelper::StaminaAddition() + p);
}

double SlgDataHelper::GetAssembleMonsterCost(std::int32_t tag) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool left = agent && agent->Get<SlgData>().GetAssembleMonsterDailyChallengeRemindTimesByTag(tag) > 0;
  const double base = left ? config::ParameterTable::SlgCoachStaminaCost
                           : config::ParameterTable::SlgMobilizeMonsterExhaustedStaminaCost;
  return base * (1.0 + detail_SlgDataHelper::StaminaAddition());
}

bool SlgDataHelper::IsUnlock() {
  const std::vector<std::int32_t>& rule = data::ClientParameterFields::SlgWorldUnlockCamp;
  const std::int32_t id = rule.size() > 0 ? rule[0] : 0;
  const std::int32_t level = rule.size() > 1 ? rule[1] : 0;
  const std::optional<std::int32_t> have = SlgBuildingHelper::GetCampInfoLevel(id);
  return have && *have >= level;
}

}  // namespace worldmap
