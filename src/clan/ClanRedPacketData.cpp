/*
 * Merges the server's clan red packet pushes into one list keyed by uid and searched linearly. A
 * push runs clear, merge, then delete, and marks both this node and ClanData as changed; a reset
 * empties the list.
 */
#include "clan/ClanRedPacketData.h"

#include <algorithm>

#include "clan/ClanData.h"
#include "core/GameAgentBase.h"
#include "net/ProtoEvent.h"

namespace clan {

// The pointer goes into the vector, so a later push or a reset can leave it dangling; use it at
// once instead of keeping it.
const pbproto::RedPacketInfo* ClanRedPacketData::Find(const std::string& packetUid) const {
  auto it = std::ranges::find(RedPackets, packetUid, &pbproto::RedPacketInfo::PacketUid);
  return it == RedPackets.end() ? nullptr : &*it;
}

void ClanRedPacketData::OnClanRedPacketNotify(const pbproto::ClanRedPacketNotify& msg) {
  // The login's list (isInit) replaces the held packets; a later one replaces or adds by uid.
  if (msg.isInit) RedPackets.clear();
  for (const pbproto::RedPacketInfo& got : msg.infoList) {
    auto it = std::ranges::find(RedPackets, got.PacketUid, &pbproto::RedPacketInfo::PacketUid);
    if (it == RedPackets.end())
      RedPackets.push_back(got);
    else
      *it = got;
  }
  for (const std::string& uid : msg.DelList) std::erase_if(RedPackets, [&](const auto& p) { return p.PacketUid == uid; });
  SetDirty();
  // Raised on every push, even one that leaves the list as it was.
  if (agent) agent->Get<ClanData>().SetDirty(ClanEnumFlag::RedPacket);
}

void ClanRedPacketData::OnReset() {
  GameDataNode::OnReset();
  RedPackets.clear();
}

}  // namespace clan

NET_PROTO_EVENTS(clan::ClanRedPacketData, &clan::ClanRedPacketData::OnClanRedPacketNotify)
