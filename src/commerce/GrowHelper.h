// The rules of the level funds (LevelFund rows, the records of BusinessData.LevelFundInfos): the
// row of a level, whether a line is locked, the reward state of a level on a line, which row is
// the current one, the goods of a fund and its claim. Lines: 0 free, 1 and 2 the bought ones.
// BpHelper has the same shape over the single pass record of BusinessData, which no push fills,
// so its answers are fixed.
//
//   if (commerce::GrowHelper::IsLast(agent, fundId, row.Level)) ScrollTo(row);
//   commerce::GrowHelper::SendGetReward(agent, fundId, 20, 1);   // claims level 20 on line 2
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {
class LevelFund;
}
namespace core {
class GameAgentBase;
}

namespace commerce {

class GrowHelper {
 public:
  // The first row of the fund at that level; null without one.
  static const config::LevelFund* GetItem(std::int32_t id, std::int32_t level);
  static bool GetIsLock(core::GameAgentBase& agent, std::int32_t id, std::int32_t index);
  // 2 claimed on the line, 1 reached (the lock is not looked at), 0 not reached.
  static std::int32_t GetState(core::GameAgentBase& agent, std::int32_t id, std::int32_t level, std::int32_t index);
  static std::int32_t GetState(core::GameAgentBase& agent, std::int32_t id, std::int32_t level);
  // The row is the fund's current one: the player level reached it but not the fund's next row
  // (the last row of the fund reached, or the table's last row).
  static bool IsLast(core::GameAgentBase& agent, std::int32_t id, std::int32_t level);
  // The GoodsID of the first PayStore row of that StoreType and Param1; empty when none.
  static std::string GetGrowId(std::int32_t type, std::int32_t id);
  static void SendGetReward(core::GameAgentBase& agent, std::int32_t id, std::int32_t level, std::int32_t index);
};

class BpHelper {
 public:
  static const config::LevelFund* GetItem(std::int32_t, std::int32_t) { return nullptr; }
  static bool GetIsLock(core::GameAgentBase& agent, std::int32_t id, std::int32_t index);
  static std::int32_t GetState(core::GameAgentBase&, std::int32_t, std::int32_t, std::int32_t) { return 0; }
  static std::int32_t GetState(core::GameAgentBase&, std::int32_t, std::int32_t level) { return level < 1 ? 1 : 0; }
  static std::int32_t GetLevel(core::GameAgentBase&, std::int32_t) { return 0; }
  static float GetBarNumPercent(core::GameAgentBase&, std::int32_t) { return 0.0f; }
  static std::string GetBarNumText(core::GameAgentBase&, std::int32_t) { return {}; }
  static std::vector<std::int32_t> GetUnGetList(core::GameAgentBase&, std::int32_t, bool) { return {}; }
  static bool IsLast(core::GameAgentBase&, std::int32_t, std::int32_t) { return false; }
  // Its goods id is always empty: nothing is bought.
  static void BuyBp(core::GameAgentBase&, std::int32_t, bool) {}
  static std::string GetGrowId(std::int32_t type, std::int32_t id) { return GrowHelper::GetGrowId(type, id); }
  // BattlePassRequest on the paid line for index 1, else on the free line.
  static void SendGetReward(core::GameAgentBase& agent, std::int32_t id, const std::vector<std::int32_t>& level,
                            std::int32_t index);
};

}  // namespace commerce
