#include "clan/UnionHelper.h"

#include <utility>

#include "clan/UnionData.h"
#include "config/SlgUnionPermission.h"
#include "config/SlgUnionPermissionTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/slgunion.pb.h"

namespace clan {

namespace detail_UnionHelper {

void Send(core::GameAgentBase& agent, pbproto::SlgUnionOperationType type) {
  pbproto::SlgUnionTerritoryRequest req;
  req.SetOperationType(type);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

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
  const config::SlgUnionPermissionTable* table = version ? version->SlgUnionPermissionTable() : nullptr;
  if (!data.HaveUnion() || !table) return false;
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
  const auto& useUnion = UnionServices::Get().useUnion;
  if (!useUnion || !useUnion()) return;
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

std::int32_t UnionHelper::GetGrade(core::GameAgentBase& agent, const std::string& playerUid) {
  const pbproto::SlgUnionMemberInfo* m = detail_UnionHelper::Member(agent, playerUid);
  return m ? m->Grade() : 0;
}

pbproto::UnionTitleType UnionHelper::GetTitle(core::GameAgentBase& agent, const std::string& playerUid) {
  const pbproto::SlgUnionMemberInfo* m = detail_UnionHelper::Member(agent, playerUid);
  return m ? m->Title() : pbproto::UnionTitleType{};
}

}  // namespace clan
