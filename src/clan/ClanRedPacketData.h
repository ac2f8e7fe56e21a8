// The clan's red packets as the server last listed them (ClanRedPacketNotify: new and changed
// packets by uid, DelList removes), and the facts the chat asks of them. A change raises the
// ClanData flag ClanEnumFlag::RedPacket too, which the chat screen polls.
//
//   if (clan::ClanHelper::RedPacketExpire(uid)) ...     // see ClanHelper.h
//   const pbproto::RedPacketInfo* p = agent.Get<clan::ClanRedPacketData>().Find(uid);
#pragma once

#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/clan.pb.h"

namespace clan {

class ClanRedPacketData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::RedPacketInfo> RedPackets;

  const pbproto::RedPacketInfo* Find(const std::string& packetUid) const;
  void OnClanRedPacketNotify(const pbproto::ClanRedPacketNotify& msg);
  void OnReset() override;
};

}  // namespace clan
