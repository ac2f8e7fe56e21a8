// The friend-invite activity: the invitation activity id the server issues (FriendInviteData)
// and the two invite requests (FriendInviteHelper): ask for the id, and hand the server an
// accepted invitation exactly as the platform delivered it.
//
//   if (agent.Get<social::FriendInviteData>().ActivityID.empty()) social::FriendInviteHelper::RequestWxInvite(agent);
//   social::FriendInviteHelper::RequestWxInviteAuth(agent, encryptedData, iv);
#pragma once

#include <cstdint>
#include <string>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/invite.pb.h"

namespace core {
class GameAgentBase;
}

namespace social {

class FriendInviteData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Empty until the server answers; empty again after a reset.
  std::string ActivityID;

  void OnWxInviteResponse(const pbproto::WxInviteNotify& msg);
  void OnReset() override;
  // The id as a number for the share; 0 when it is empty or not a decimal number.
  std::int32_t ActivityNumber() const;
};

class FriendInviteHelper {
 public:
  static void RequestWxInvite(core::GameAgentBase& agent);
  // Both texts go on unchanged.
  static void RequestWxInviteAuth(core::GameAgentBase& agent, const std::string& encryptedData, const std::string& iv);
};

void RegisterFriendInviteNodes(core::AgentModule& module);

}  // namespace social
