// The player's small server-kept counters (shop refreshes, claimed boxes,
// recovery times, chosen rules), keyed by a counter type and a sub-type: the
// type in the high 32 bits of a 64-bit key and the sub-type, as an unsigned
// 32-bit number, in the low 32 bits. A push only inserts or overwrites; the
// map is emptied only by a reset. Setting a counter is a request: the new value
// arrives with the server's next push.
//
//   auto& values = agent.Get<player::PlayerValueData>();
//   std::uint64_t seen = values.GetValue(pbproto::PlayerValueType::PlayerValueHouseKeeperSeeTime, 0);
//   player::PlayerValueDataHelper::SendPlayerValueSetRequest(agent, type, 0, 1);
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/GameDataNode.h"
#include "net/messages/playervalue.pb.h"

namespace core {
class GameAgentBase;
}

namespace player {

class PlayerValueData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void HandlePlayerInfoNotify(const pbproto::PlayerValueNotify& msg);

  // Stores the value under the key (a key already holding it is left alone).
  void AddPlayerValue(pbproto::PlayerValueType type, std::int32_t subType, std::uint64_t value);
  static std::int64_t MakeKey(pbproto::PlayerValueType type, std::int32_t subType);
  // 0 for a key never pushed.
  std::uint64_t GetValue(pbproto::PlayerValueType type, std::int32_t subType) const;
  // The low 32 bits of GetValue.
  std::int32_t GetIntValue(pbproto::PlayerValueType type, std::int32_t subType) const;
  std::size_t Count() const { return _data.size(); }

  void OnReset() override;

 private:
  std::unordered_map<std::int64_t, std::uint64_t> _data;
};

class PlayerValueDataHelper {
 public:
  // Sends PlayerValueSetRequest on the main connection; nothing changes locally.
  static void SendPlayerValueSetRequest(core::GameAgentBase& agent, pbproto::PlayerValueType type, std::int32_t subType,
                                        std::uint64_t value);
};

}  // namespace player
