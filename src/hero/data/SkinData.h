// The player's owned hero skins as the server pushed them, and the skin requests.
//
//   auto& skins = agent.Get<hero::SkinData>();
//   if (skins.IsDirty()) Refresh();
//   skins.SendReq(wear);                       // SkinWearRequest on the main connection
#pragma once

#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/skin.pb.h"

namespace hero {

class SkinData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // In server order.
  std::vector<pbproto::SkinInfo> dataList;

  void HandleEvent(const pbproto::SkinNotify& msg);
  void SendReq(const pbproto::SkinWearRequest& msg);
  void SendReq(const pbproto::SkinStarUpRequest& msg);
  void SendReq(const pbproto::SkinChangeRequest& msg);
};

}  // namespace hero
