#include "clan/UnionHelper.h"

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

}  // namespace clan
