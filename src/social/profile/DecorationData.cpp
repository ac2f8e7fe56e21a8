/*
 * Keeps an agent's owned decorations in step with the server: the registered notify event reaches
 * HandleEvent, which merges the push into infolist and marks the node dirty, and a reset empties
 * the list. Requests leave through the agent's main connection.
 */
#include "social/profile/DecorationData.h"

#include <algorithm>

#include "core/GameAgentBase.h"
#include "core/GameDataNodeHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/messages/player.pb.h"

namespace social {

void DecorationData::HandleEvent(const pbproto::DecorationNotify& msg) {
  const auto sameId = [](const pbproto::DecorationInfo& held, const pbproto::DecorationInfo& in) {
    return held.DecorationID == in.DecorationID;
  };
  // A full list is merged into an empty one, so that an id listed twice keeps one entry.
  if (msg.isInit) infolist.clear();
  core::GameDataNodeHelper::AddOrUpdate(infolist, msg.infoList, false, sameId);
  if (!msg.delList.empty()) {
    // Runs after the merge, so an id named in both lists ends up removed.
    std::erase_if(infolist, [&](const pbproto::DecorationInfo& info) {
      return std::find(msg.delList.begin(), msg.delList.end(), info.DecorationID) != msg.delList.end();
    });
  }
  // Set for every push, even one that changes nothing.
  SetDirty();
}

void DecorationData::OnReset() {
  core::GameDataNode::OnReset();
  infolist.clear();
}

void DecorationData::SendReq(const pbproto::PlayerInfoChangeRequest& req) {
  // Without an agent there is no connection, and the request is dropped silently.
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void DecorationData::SendReq(const pbproto::DecorationReadRequest& req) {
  if (agent) net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void RegisterDecorationNodes(core::AgentModule& module) { module.AddNode<DecorationData>(); }

}  // namespace social

NET_PROTO_EVENTS(social::DecorationData, &social::DecorationData::HandleEvent)
