// The policy helper's screen half: the lord's policy request, which tips anyone else instead of
// sending, beside the screens rather than in the policy's data node file.
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "ui/UIHelper.h"
#include "worldmap/model/UnionPolicyData.h"

namespace worldmap {

void UnionPolicyHelper::RequestSlgPolicyUseRequest(pbproto::PolicyType type, std::int32_t id) {
  // Only the lord issues policies: anyone else is refused here, and nothing is sent.
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !agent->Get<UnionPolicyData>().IamKing()) {
    ui::UIHelper::ShowTipWithKey("UnionPolicyTip");
    return;
  }
  pbproto::SlgPolicyUseRequest request;
  request.Type = type;
  request.Id = id;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, request);
}

}  // namespace worldmap
