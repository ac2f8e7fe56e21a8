/*
 * Answers whether the territory has reached its stage's castle limits, and sends territory
 * operations. RequestSlgTerritoryRequest is the common route: in alliance mode it translates the
 * operation and passes it to UnionHelper, otherwise it sends a territory request on the main
 * connection. Giving up a castle and choosing the main one check the alliance mode themselves
 * first, and the two collecting requests leave that choice to the common route. The red-dot check
 * only reads the awards held by ClanPowerData.
 */
#include "clan/ClanPowerHelper.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "clan/ClanPowerData.h"
#include "clan/UnionData.h"
#include "clan/UnionHelper.h"
#include "config/SlgSeasonStage.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/slgterritory.pb.h"
#include "net/messages/slgunion.pb.h"

namespace clan {

namespace detail_ClanPowerHelper {

using Op = pbproto::SLGTerritorialOperationType;
using UnionOp = pbproto::SlgUnionOperationType;

// The alliance operation of a territory operation; none for those the alliance has no form of.
std::optional<UnionOp> UnionForm(Op type) {
  // The two enums are separate types, so each operation is paired by hand. A new territory
  // operation falls to the default and keeps going out as a territory request until it gets a case
  // here.
  switch (type) {
    case Op::SLGTerritorialOperationType_Info:
      return UnionOp::SlgUnionOperationType_UnionInfo;
    case Op::SLGTerritorialOperationType_GiveUp:
      return UnionOp::SlgUnionOperationType_GiveUp;
    case Op::SLGTerritorialOperationType_SetMainCastle:
      return UnionOp::SlgUnionOperationType_SetMainCastle;
    case Op::SLGTerritorialOperationType_DayBox:
      return UnionOp::SlgUnionOperationType_DayBox;
    case Op::SLGTerritorialOperationType_StageBox:
      return UnionOp::SlgUnionOperationType_StageAward;
    case Op::SLGTerritorialOperationType_DrawProduce:
      return UnionOp::SlgUnionOperationType_DrawProduce;
    default:
      return std::nullopt;
  }
}

}  // namespace detail_ClanPowerHelper

bool ClanPowerHelper::OccupyFull(std::size_t ownCastles, const config::SlgSeasonStage* stage) {
  // Without a stage there is no limit to compare with, and the territory counts as full.
  if (!stage) return true;
  return static_cast<std::int64_t>(ownCastles) >= stage->CastleLimit;
}

bool ClanPowerHelper::TempOccupyFull(std::span<const std::uint32_t> tempEndTimes, const config::SlgSeasonStage* stage) {
  if (!stage) return true;
  // An end time of 0 means the castle is not temporary: of 700, 500 and 0, two count. With a limit
  // of 0 even an empty span is full, as 0 >= 0.
  const auto temporary = std::count_if(tempEndTimes.begin(), tempEndTimes.end(), [](std::uint32_t t) { return t != 0; });
  return temporary >= stage->TempCastleLimit;
}

void ClanPowerHelper::RequestSlgTerritoryRequest(core::GameAgentBase& agent, pbproto::SLGTerritorialOperationType type,
                                                 std::vector<std::int32_t> intParams) {
  if (UnionServices::UseUnion()) {
    if (const auto unionType = detail_ClanPowerHelper::UnionForm(type)) {
      // The parameters are moved only on this path, which returns at once, so the territory
      // request below still finds them intact.
      UnionHelper::RequestData(agent, *unionType, std::move(intParams));
      return;
    }
  }
  pbproto::SlgTerritoryRequest req;
  req.OperationType = type;
  req.IntParamList = std::move(intParams);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void ClanPowerHelper::GiveUp(core::GameAgentBase& agent, std::int32_t tileIndex) {
  if (UnionServices::UseUnion()) {
    GiveupCastle(agent, tileIndex);
    return;
  }
  RequestSlgTerritoryRequest(agent, pbproto::SLGTerritorialOperationType::SLGTerritorialOperationType_GiveUp, {tileIndex});
}

void ClanPowerHelper::GiveupCastle(core::GameAgentBase& agent, std::int32_t tileIndex) {
  // There is no check of the mode here, as RequestData itself sends nothing outside alliance mode.
  UnionHelper::RequestData(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_GiveUp, {tileIndex});
}

void ClanPowerHelper::SetMainCity(core::GameAgentBase& agent, std::int32_t tileIndex) {
  if (UnionServices::UseUnion()) {
    UnionHelper::SetMainCity(agent, tileIndex);
    return;
  }
  RequestSlgTerritoryRequest(agent, pbproto::SLGTerritorialOperationType::SLGTerritorialOperationType_SetMainCastle, {tileIndex});
}

void ClanPowerHelper::RewardGetReq(core::GameAgentBase& agent) {
  RequestSlgTerritoryRequest(agent, pbproto::SLGTerritorialOperationType::SLGTerritorialOperationType_DayBox);
}

void ClanPowerHelper::ProduceGetReq(core::GameAgentBase& agent) {
  RequestSlgTerritoryRequest(agent, pbproto::SLGTerritorialOperationType::SLGTerritorialOperationType_DrawProduce);
}

bool ClanPowerHelper::CheckCanGetAwardRedDot(core::GameAgentBase& agent) {
  const std::vector<pbproto::StageAwardInfo>& awards = agent.Get<ClanPowerData>().StageList;
  // An empty list gives false, so there is no red dot before the first awards arrive or after a
  // reset.
  return std::ranges::any_of(awards, [](const pbproto::StageAwardInfo& award) { return !award.Fetch; });
}

}  // namespace clan
