/*
 * Holds the invite activity id the server pushes and sends the two invite requests. Neither
 * request waits for an answer: the id arrives later through OnWxInviteResponse, which marks the
 * node as changed.
 */
#include "social/friends/FriendInviteData.h"

#include <charconv>

#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"

namespace social {

void FriendInviteData::OnWxInviteResponse(const pbproto::WxInviteNotify& msg) {
  ActivityID = msg.ActivityID;
  SetDirty();
}

void FriendInviteData::OnReset() {
  GameDataNode::OnReset();
  ActivityID.clear();
}

// The whole text must be a number that fits 32 bits: "4711" gives 4711, while "12x" stops before
// the end and gives 0. An empty id fails to parse and also gives 0.
std::int32_t FriendInviteData::ActivityNumber() const {
  std::int32_t value = 0;
  const char* end = ActivityID.data() + ActivityID.size();
  const auto [ptr, ec] = std::from_chars(ActivityID.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

void FriendInviteHelper::RequestWxInvite(core::GameAgentBase& agent) {
  pbproto::WxInviteRequest req;
  req.Dummy = 0;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void FriendInviteHelper::RequestWxInviteAuth(core::GameAgentBase& agent, const std::string& encryptedData,
                                             const std::string& iv) {
  pbproto::WxAcceptInviteRequest req;
  req.wxInviteEncryptedData = encryptedData;
  req.wxInviteIv = iv;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

void RegisterFriendInviteNodes(core::AgentModule& module) { module.AddNode<FriendInviteData>(); }

}  // namespace social

NET_PROTO_EVENTS(social::FriendInviteData, &social::FriendInviteData::OnWxInviteResponse)
