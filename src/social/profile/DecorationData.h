// The decorations the player owns (head icons, frames, chat bubbles, titles, cards ...),
// with their expiry and "new" marks, as the server last pushed them. Which decorations
// a player wears travels separately, as a packed decoration value (DecorationHelper).
//
//   const auto& owned = agent.Get<social::DecorationData>().infolist;
//   agent.Get<social::DecorationData>().SendReq(readRequest);   // marks ids seen
#pragma once

#include <vector>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/decoration.pb.h"

namespace pbproto {
class PlayerInfoChangeRequest;
}

namespace social {

class DecorationData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Owned decorations in the order the server sent them, at most one per DecorationID.
  std::vector<pbproto::DecorationInfo> infolist;

  // Merges infoList by DecorationID (isInit replaces the list), then removes delList.
  void HandleEvent(const pbproto::DecorationNotify& msg);
  void OnReset() override;

  // Sent on the main connection of the node's agent.
  void SendReq(const pbproto::PlayerInfoChangeRequest& req);
  void SendReq(const pbproto::DecorationReadRequest& req);
};

void RegisterDecorationNodes(core::AgentModule& module);

}  // namespace social
