// The player's equipment as the server keeps it: one record per piece uid, in
// the order the server sent them. A push merges by uid (an initial push replaces
// the list), then removes the uids of delList, and marks the node changed for
// the frame. Records are replaced, never changed in place: references into
// infolist hold until the next push.
//
//   auto& equips = agent.Get<gear::EquipData>();
//   for (const pbproto::EquipInfo& piece : equips.infolist) ...
//   equips.SendReq(putOn);   // a request the caller filled
#pragma once

#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/equip.pb.h"

namespace gear {

class EquipData : public core::GameDataNode {
 public:
  void HandleEvent(const pbproto::EquipNotify& msg);
  void OnReset() override;

  // Sent on the main connection as the caller filled them; dropped while it is closed.
  void SendReq(const pbproto::EquipPutOnRequest& req);
  void SendReq(const pbproto::EquipTakeOffRequest& req);
  void SendReq(const pbproto::EquipForgeRequest& req);
  void SendReq(const pbproto::EquipWordRequest& req);
  void SendReq(const pbproto::EquipSetLockRequest& req);
  void SendReq(const pbproto::EquipAwakeEatRequest& req);
  void SendReq(const pbproto::EquipAwakeRequest& req);

  std::vector<pbproto::EquipInfo> infolist;
};

}  // namespace gear
