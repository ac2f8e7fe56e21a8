/*
 * Turns world-map actions into protocol requests and works out what those actions cost. Requests
 * that carry a tile index, a march team or both go through small templates that differ in message
 * type alone, while the others fill their message by hand; both routes end in the same Send. The
 * cost methods read the rule tables at the time of the call and, for stamina, add the player's
 * current addition, so a result can change between two calls. The class keeps no state of its own,
 * which means the order of calls matters to the receiver of the requests and not to this code.
 */
#include "worldmap/model/SlgDataHelper.h"

#include <string>

#include "config/rules/Home.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgentBase.h"
#include "data/params/WorldmapModel.h"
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

// Without a default agent the message is dropped silently, so callers cannot tell from the call
// whether anything was sent.
void Send(const pbproto::Message& message) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, message);
}

// Reads a rule as id then count and ignores further numbers. An empty rule gives {0, 0}, {7} gives
// {7, 0} and {7, 20} gives {7, 20}, so a short rule never causes a read past its end.
config::ItemEntity Item(const std::vector<std::int32_t>& rule) {
  return {rule.size() > 0 ? rule[0] : 0, rule.size() > 1 ? rule[1] : 0};
}

// The result is a fraction added to 1.0 by the callers: -0.1 makes a base cost of 10 into 9. With
// no agent it is 0.0, which leaves the base cost unchanged.
double StaminaAddition() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionStaminaCostPct, 0) : 0.0;
}

}  // namespace detail_SlgDataHelper

using detail_SlgDataHelper::Send;

namespace detail_SlgDataHelper {
// The requests that carry a tile, a march team, or both.
template <class M>
void SendTile(std::int32_t tileIndex) {
  M request;
  request.TileIndex = tileIndex;
  Send(request);
}
// Both parameters are plain integers, so swapped arguments still compile; the order here is tile
// first, then march team.
template <class M>
void SendTileAndCoach(std::int32_t tileIndex, std::int32_t coachIndex) {
  M request;
  request.TileIndex = tileIndex;
  request.CoachIndex = coachIndex;
  Send(request);
}
template <class M>
void SendCoach(std::int32_t coachIndex) {
  M request;
  request.CoachIndex = coachIndex;
  Send(request);
}
// One message type serves several camp operations, and reqType tells them apart. Requests that
// also carry soldier slots are built in ReqAdjustCar instead.
void SendCampCoach(pbproto::CampCoachRequestType type, std::int32_t campId) {
  pbproto::CampCoachRequest request;
  request.reqType = type;
  request.CampId = campId;
  Send(request);
}
}  // namespace detail_SlgDataHelper

using detail_SlgDataHelper::SendCoach;
using detail_SlgDataHelper::SendTile;
using detail_SlgDataHelper::SendTileAndCoach;

void SlgDataHelper::EnterWorld() { Send(pbproto::SlgWorldEnterRequest()); }

void SlgDataHelper::ReportAoi(const AoiEntity& entity) { ReportAoi(entity.Bounds().Value); }

// The message carries edges and not a size: x = 10 with width = 5 is sent as MinX 10 and MaxX 15.
void SlgDataHelper::ReportAoi(const SlgRect& bounds) {
  pbproto::SlgReportAOIRequest request;
  request.MinX = bounds.xMin();
  request.MinY = bounds.yMin();
  request.MaxX = bounds.xMax();
  request.MaxY = bounds.yMax();
  Send(request);
}

// Sends the same message type as ReportAoi but sets none of its four edges.
void SlgDataHelper::ReportEmptyAoi() { Send(pbproto::SlgReportAOIRequest()); }

void SlgDataHelper::RequestUnitDetailInfo(std::int32_t tileIndex) { SendTile<pbproto::SlgUnitDetailRequest>(tileIndex); }

void SlgDataHelper::Scout(std::int32_t tileIndex) { SendTile<pbproto::SlgScoutTargetInfoRequest>(tileIndex); }

// Takes the march team before the tile, the reverse of Attack, Stationed and Collect.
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
  SendTileAndCoach<pbproto::SlgAttackRequest>(tileIndex, coachIndex);
}

// The message sent is the stronghold migration request, so look for that type when following this
// action through the protocol.
void SlgDataHelper::Stationed(std::int32_t tileIndex, std::int32_t coachIndex) {
  SendTileAndCoach<pbproto::SlgMigrateStrongholdRequest>(tileIndex, coachIndex);
}

void SlgDataHelper::Collect(std::int32_t tileIndex, std::int32_t coachIndex) {
  SendTileAndCoach<pbproto::SlgCollectResourceRequest>(tileIndex, coachIndex);
}

void SlgDataHelper::CancelCollect(std::int32_t tileIndex) { SendTile<pbproto::SlgCloseCollectRequest>(tileIndex); }

void SlgDataHelper::Migrate(std::int32_t tileIndex, pbproto::SlgMigrateCampType type) {
  pbproto::SlgMigrateCampRequest request;
  request.TileIndex = tileIndex;
  request.MigrateType = type;
  Send(request);
}

void SlgDataHelper::CancelMigrate(std::int32_t tileIndex) { SendTile<pbproto::SlgCancelMigrateCampRequest>(tileIndex); }

void SlgDataHelper::ConfirmMigrate(std::int32_t tileIndex) { SendTile<pbproto::SlgMakeSureMigrateCampRequest>(tileIndex); }

// The beast id travels in the CampId field, the same field Replenish uses for a camp.
void SlgDataHelper::ReqFixBeastCar(std::int32_t beastId) {
  detail_SlgDataHelper::SendCampCoach(pbproto::CampCoachRequestType::CampCoachReqFix, beastId);
}

void SlgDataHelper::Replenish(std::int32_t campId) {
  detail_SlgDataHelper::SendCampCoach(pbproto::CampCoachRequestType::CampCoachReqReplenishSoldier, campId);
}

// The slots are copied in the given order into a fresh message, so the caller's vector may change
// or go away after the call. An empty vector still sends a request, with no slots in it.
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

void SlgDataHelper::CoachBack(std::int32_t coachIndex) { SendCoach<pbproto::SlgCoachBackRequest>(coachIndex); }

void SlgDataHelper::CoachImmediatelyBack(std::int32_t coachIndex) {
  SendCoach<pbproto::SlgCoachImmediatelyBackRequest>(coachIndex);
}

void SlgDataHelper::StrongholdBack(std::int32_t tileIndex) { SendTile<pbproto::SlgStrongholdBackRequest>(tileIndex); }

void SlgDataHelper::Share(const SlgSareParameter& parameter, pbproto::ChatChannelType type) {
  pbproto::SlgShareRequest request;
  request.channel = type;
  request.data = parameter.Message;
  // The tile index goes out as decimal text, 120 as "120", because it shares the extra-message
  // field and not a numeric one.
  request.SetextraMessage(std::to_string(parameter.TileIndex));
  Send(request);
}

void SlgDataHelper::RequestCastlePlanShowInfo(std::int32_t tileIndex) {
  SendTile<pbproto::SlgCastlePlanShowInfoRequest>(tileIndex);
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

// The protection surcharge is added to the stamina addition before multiplying, so the two do not
// compound. With a base of 10, an addition of -0.1 and a surcharge of 0.5, the cost is 10 * 1.4 =
// 14, not 10 * 0.9 * 1.5 = 13.5.
double SlgDataHelper::GetAttackResCost(bool isProtected) {
  const double p = isProtected ? config::ParameterTable::SlgAttackProtectResStaminaCostPct : 0.0;
  return config::ParameterTable::SlgCoachStaminaCost * (1.0 + detail_SlgDataHelper::StaminaAddition() + p);
}

// A positive remaining count selects the normal march cost. A count of 0, the -1 reported for a
// tag with no limit, and a missing agent all select the exhausted cost; the stamina addition then
// applies to either base.
double SlgDataHelper::GetAssembleMonsterCost(std::int32_t tag) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool left = agent && agent->Get<SlgData>().GetAssembleMonsterDailyChallengeRemindTimesByTag(tag) > 0;
  const double base =
      left ? config::ParameterTable::SlgCoachStaminaCost : config::ParameterTable::SlgMobilizeMonsterExhaustedStaminaCost;
  return base * (1.0 + detail_SlgDataHelper::StaminaAddition());
}

// The rule is read as building id, then required level, with 0 for a missing number. For {3, 5} a
// level of 5 or more unlocks the world and 4 does not. If no level is known for the building the
// answer is false, even when the required level is 0.
bool SlgDataHelper::IsUnlock() {
  const std::vector<std::int32_t>& rule = data::ClientParameterFields::SlgWorldUnlockCamp;
  const std::int32_t id = rule.size() > 0 ? rule[0] : 0;
  const std::int32_t level = rule.size() > 1 ? rule[1] : 0;
  const std::optional<std::int32_t> have = SlgBuildingHelper::GetCampInfoLevel(id);
  return have && *have >= level;
}

}  // namespace worldmap
