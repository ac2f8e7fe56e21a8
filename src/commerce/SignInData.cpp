/*
 * Holds the pushed sign-in records in Infos and sends claim requests. A claim leaves Infos
 * untouched: the records change when a SignInNotify reaches HandleNotify through the registration
 * at the end, or when OnReset clears them.
 */
#include "commerce/SignInData.h"

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"

namespace commerce {

void SignInData::HandleNotify(const pbproto::SignInNotify& notify) {
  core::GameDataNodeHelper::AddOrUpdate(
      Infos, notify.infoList, notify.isInit,
      [](const pbproto::SignInInfo& held, const pbproto::SignInInfo& in) { return held.SignID == in.SignID; });
  SetDirty();
}

// The pointer reaches into Infos, so a later notify or reset can invalidate it; look the track up
// again rather than keep it.
const pbproto::SignInInfo* SignInData::GetValue(std::int32_t type) const {
  for (const pbproto::SignInInfo& info : Infos) {
    if (info.SignID == type) return &info;
  }
  return nullptr;
}

void SignInData::OnReset() {
  Infos.clear();
  GameDataNode::OnReset();
}

void SignInHelper::SendSignInRequest(core::GameAgentBase& agent, pbproto::SignInAwardType type, std::int32_t day) {
  SendSignInRequest(agent, type, std::vector<std::int32_t>{day});
}

void SignInHelper::SendSignInRequest(core::GameAgentBase& agent, pbproto::SignInAwardType type,
                                     const std::vector<std::int32_t>& days) {
  pbproto::SignInRequest req;
  req.reqType = pbproto::SignInRequestType::SignInRequestSignIn;
  req.awardType = type;
  // A single day arrives here as a list of one: day 3 is sent as params = [3].
  req.params = days;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace commerce

NET_PROTO_EVENTS(commerce::SignInData, &commerce::SignInData::HandleNotify)
