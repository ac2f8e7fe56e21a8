/*
 * Answers questions about the player's alliance from the data held by the agent, and turns
 * alliance actions into SlgUnionTerritoryRequest messages on the main connection. The named
 * actions choose an operation type, put their arguments in the integer or the string list and go
 * through RequestData, which checks alliance mode first. RequestFullUnion does not take that path
 * and sends through a local helper instead. The chest methods join the open chest list, the server
 * clock and today's count, and OneClickClaim uses the result to choose the chests it names in its
 * request.
 */
#include "clan/UnionHelper.h"

#include <algorithm>
#include <utility>

#include "clan/UnionChestData.h"
#include "clan/UnionData.h"
#include "config/SlgUnionPermission.h"
#include "config/SlgUnionPermissionTable.h"
#include "config/SlgVersion.h"
#include "config/rules/Clan.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/slgunion.pb.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "ui/UIHelper.h"

namespace clan {

namespace detail_UnionHelper {

// Sends an operation without parameters and without asking UnionServices::UseUnion, so
// RequestFullUnion goes out even when RequestData would stay silent.
void Send(core::GameAgentBase& agent, pbproto::SlgUnionOperationType type) {
  pbproto::SlgUnionTerritoryRequest req;
  req.SetOperationType(type);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// Searches the member list from the front. The result points into UnionData.Members, so use it at
// once and do not keep it across a change to that list; it is null when the uid is not listed.
const pbproto::SlgUnionMemberInfo* Member(core::GameAgentBase& agent, const std::string& playerUid) {
  for (const pbproto::SlgUnionMemberInfo& m : agent.Get<UnionData>().Members) {
    if (m.PlayerUid() == playerUid) return &m;
  }
  return nullptr;
}

}  // namespace detail_UnionHelper

bool UnionHelper::MeHadPermission(core::GameAgentBase& agent, pbproto::UnionPermissionType permission,
                                  const config::SlgVersion* version) {
  const UnionData& data = agent.Get<UnionData>();
  // A null version becomes a null table here, so the one test below covers both.
  const config::SlgUnionPermissionTable* table = version ? version->SlgUnionPermissionTable() : nullptr;
  if (!data.HaveUnion() || !table) return false;
  // A row's presence is the grant: the title has a permission when one of its rows names it.
  for (const config::SlgUnionPermission* row : table->Get(data.MyTitle)) {
    if (row && row->Permission == permission) return true;
  }
  return false;
}

void UnionHelper::RequestFullUnion(core::GameAgentBase& agent) {
  detail_UnionHelper::Send(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_UnionInfo);
  detail_UnionHelper::Send(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_MemberList);
}

void UnionHelper::RequestData(core::GameAgentBase& agent, pbproto::SlgUnionOperationType type,
                              std::vector<std::int32_t> intParams, std::vector<std::string> stringParams) {
  // The caller gets no sign that the request was dropped.
  if (!UnionServices::UseUnion()) return;
  pbproto::SlgUnionTerritoryRequest req;
  req.SetOperationType(type);
  req.IntParamList = std::move(intParams);
  req.StringParamList = std::move(stringParams);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void UnionHelper::SetMainCity(core::GameAgentBase& agent, std::int32_t tileIndex) {
  RequestData(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_SetMainCastle, {tileIndex});
}

void UnionHelper::ChangeNoticeReg(core::GameAgentBase& agent, const std::string& notice) {
  // The integer list comes first in RequestData, so it is passed empty to reach the string list.
  RequestData(agent, pbproto::SlgUnionOperationType::SLGUnionOperationType_PermissionNotice, {}, {notice});
}

void UnionHelper::ReqWXQQSetting(core::GameAgentBase& agent, std::int32_t qqId, const std::string& wechatId) {
  RequestData(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_PermissionSetQQAndWechat, {qqId}, {wechatId});
}

void UnionHelper::UnionTickReq(core::GameAgentBase& agent) {
  RequestData(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_Impeach);
}

void UnionHelper::UnionAgreeTickReq(core::GameAgentBase& agent) {
  RequestData(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_AgreeImpeach);
}

std::int64_t UnionHelper::ChestsToOpenToday(core::GameAgentBase& agent) {
  const std::vector<pbproto::SlgUnionSnakeBoxInfo> open =
      agent.Get<UnionChestData>().OpenChests(agent.Get<player::PlayerData>().GetPlayerUID(), net::ServerTimeHelper::unixTime());
  // The server's count is held to [0, limit] before the subtraction: a hostile value cannot overflow it.
  const std::int64_t limit = std::max<std::int64_t>(config::ParameterTable::SlgUnionSnakeBoxLimit, 0);
  const std::int64_t drawn = std::clamp<std::int64_t>(
      agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueUnionSnakeBoxDailyCount, 0), 0,
      limit);
  // With a limit of 10 and a count of 3, 7 draws are left; if 4 chests are open, the result is 4.
  // A count of 12 was held to 10 above, which leaves 0.
  const std::int64_t left = limit - drawn;
  return std::min<std::int64_t>(left, static_cast<std::int64_t>(open.size()));
}

void UnionHelper::OneClickClaim(core::GameAgentBase& agent) {
  if (!UnionServices::UseUnion()) return;
  const std::vector<pbproto::SlgUnionSnakeBoxInfo> open =
      agent.Get<UnionChestData>().OpenChests(agent.Get<player::PlayerData>().GetPlayerUID(), net::ServerTimeHelper::unixTime());
  // This count is at most the size of the list ChestsToOpenToday builds for itself. The loop below
  // uses it to index the list taken here, so both calls must keep asking for the same player and
  // the same chest data.
  const std::int64_t count = ChestsToOpenToday(agent);
  // Both having no open chest and having no draws left end here, with the same tip.
  if (count < 1) {
    ui::UIHelper::ShowTipWithKey("SnakeBoxDrawMax");
    return;
  }
  std::vector<std::string> uids;
  for (std::int64_t i = 0; i < count; ++i) uids.push_back(open[static_cast<std::size_t>(i)].Uid());
  RequestData(agent, pbproto::SlgUnionOperationType::SlgUnionOperationType_SnakeBox, {}, std::move(uids));
}

std::int32_t UnionHelper::GetGrade(core::GameAgentBase& agent, const std::string& playerUid) {
  const pbproto::SlgUnionMemberInfo* m = detail_UnionHelper::Member(agent, playerUid);
  // A caller cannot tell an unlisted player from a member whose grade is 0.
  return m ? m->Grade() : 0;
}

pbproto::UnionTitleType UnionHelper::GetTitle(core::GameAgentBase& agent, const std::string& playerUid) {
  const pbproto::SlgUnionMemberInfo* m = detail_UnionHelper::Member(agent, playerUid);
  return m ? m->Title() : pbproto::UnionTitleType{};
}

}  // namespace clan
