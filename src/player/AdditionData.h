// The player's bonuses as the server computes and pushes them, keyed by bonus
// kind × 10000 + id within the kind; the client never sums bonuses itself.
// AdditionHelper is the static access point, with the battle speeds a bonus
// unlocks.
//
//   double extra = player::AdditionHelper::GetAdditionValue(agent, pbproto::AdditionType::AdditionBattleSpeed3, 0);
//   std::vector<float> speeds = player::AdditionHelper::SpeedList();   // the fastest step only with that bonus
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/addition.pb.h"

namespace core {
class GameAgentBase;
}

namespace player {

class AdditionData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Ids within a kind lie below this; a record outside 0 to 9999, or whose key
  // leaves 32 bits, would take another bonus's key and is dropped with an error.
  static constexpr std::int32_t IdsPerKind = 10000;

  void OnAdditionNotify(const pbproto::AdditionNotify& notify);
  // The stored value; 0 when never pushed.
  double AdditionValue(pbproto::AdditionType type, std::int32_t additionId) const;
  static std::int32_t CombineKey(pbproto::AdditionType type, std::int32_t id);
  // The stored records, in key order.
  std::vector<const pbproto::AdditionInfo*> IterAllAdditionInfo() const;

  void OnReset() override;

 private:
  std::map<std::int32_t, pbproto::AdditionInfo> _lookup2;
};

class AdditionHelper {
 public:
  static double GetAdditionValue(core::GameAgentBase& agent, pbproto::AdditionType additionType, std::int32_t id);
  // The bonus as a whole count (truncated toward zero); 0, with the refusal logged, when no
  // int32 holds the server's value (NaN, an infinity, out of range).
  static std::int32_t GetAdditionCount(core::GameAgentBase& agent, pbproto::AdditionType additionType, std::int32_t id);
  // The client parameter BattleSpeedList when the default agent holds an
  // AdditionBattleSpeed3 bonus above 0, otherwise a copy without its last step.
  static std::vector<float> SpeedList();
  static std::vector<float> SpeedList(core::GameAgentBase& agent);
};

}  // namespace player
