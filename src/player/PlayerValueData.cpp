/*
 * Holds the server's counters in one map and forwards requests to change them. A notify runs
 * through AddPlayerValue entry by entry and marks the node dirty once at the end. The writer and
 * GetValue both build their key with MakeKey, so the packing is defined in one place. The send
 * helper does not touch the map.
 */
#include "player/PlayerValueData.h"

#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"

namespace player {

void PlayerValueData::HandlePlayerInfoNotify(const pbproto::PlayerValueNotify& msg) {
  for (const pbproto::PlayerValueInfo& info : msg.infoList) AddPlayerValue(info.Type, info.SubType, info.Value);
  SetDirty();
}

void PlayerValueData::AddPlayerValue(pbproto::PlayerValueType type, std::int32_t subType, std::uint64_t value) {
  _data[MakeKey(type, subType)] = value;
}

std::int64_t PlayerValueData::MakeKey(pbproto::PlayerValueType type, std::int32_t subType) {
  // The casts through uint32 stop a negative number from sign-extending into the other half: type
  // 2 with sub-type -1 gives 0x00000002FFFFFFFF.
  const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(type))) << 32;
  const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(subType));
  return static_cast<std::int64_t>(high | low);
}

std::uint64_t PlayerValueData::GetValue(pbproto::PlayerValueType type, std::int32_t subType) const {
  auto it = _data.find(MakeKey(type, subType));
  return it == _data.end() ? 0 : it->second;
}

std::int32_t PlayerValueData::GetIntValue(pbproto::PlayerValueType type, std::int32_t subType) const {
  // Larger values wrap: 4294967295 reads as -1 and 4294967296 as 0.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetValue(type, subType) & 0xFFFFFFFFu));
}

void PlayerValueData::OnReset() {
  GameDataNode::OnReset();
  _data.clear();
}

void PlayerValueDataHelper::SendPlayerValueSetRequest(core::GameAgentBase& agent, pbproto::PlayerValueType type,
                                                      std::int32_t subType, std::uint64_t value) {
  pbproto::PlayerValueSetRequest req;
  req.type = type;
  req.subType = subType;
  req.value = value;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace player

NET_PROTO_EVENTS(player::PlayerValueData, &player::PlayerValueData::HandlePlayerInfoNotify)
