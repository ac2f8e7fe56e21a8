// The rules of the battle passes over the player's pass records (BattlePassData) and the pass
// rows (Tables.BattlePass): whether a line is bought, the reward state of one level, whether
// anything waits to be claimed, which passes of a kind a pass screen shows, and the claims.
//
// Reward states (BattlePassAward): 0 Default, 1 CanGet, 2 AlreadyGet, 3 Lock. A paid line that is
// not bought answers 0 for a reached level and 3 for an unreached one; the four-argument form
// answers 0 for an unreached level and never 3.
//
//   if (commerce::BattlePassHelper::HadFreeItem(agent, pbproto::BattlePassType::BattlePassMain)) ShowDot();
//   commerce::BattlePassHelper::ReqBattlePass(agent, pbproto::BattlePassReqType::BattlePassLevel1, id,
//                                             pbproto::BattlePassType::BattlePassMain);
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/messages/battlepass.pb.h"
#include "net/messages/enums.pb.h"

namespace core {
class GameAgentBase;
}

namespace commerce {

enum class BattlePassAward : std::int32_t { Default = 0, CanGet = 1, AlreadyGet = 2, Lock = 3 };

class BattlePassHelper {
 public:
  // The record of a pass id in the agent's BattlePassData; null without one.
  static const pbproto::BattlePassInfo* GetInfo(core::GameAgentBase& agent, std::int32_t id);

  static bool IsUnlockRight(core::GameAgentBase& agent, std::int32_t id);
  static bool HadBuy(core::GameAgentBase& agent, std::int32_t id) { return IsUnlockRight(agent, id); }
  // True without a record.
  static bool HadBuyArena(core::GameAgentBase& agent, std::int32_t id);
  static bool IsNull(core::GameAgentBase& agent, std::int32_t id) { return GetInfo(agent, id) == nullptr; }
  // awardType 1 (Unlock2): Level2Unlock; any other: Level3Unlock; false without a record.
  static bool HadMultiBuy(core::GameAgentBase& agent, std::int32_t id, std::int32_t awardType);
  // The record's ExpireTime is before the server's second; false without a record.
  static bool CheckBattlePassOver(core::GameAgentBase& agent, std::int32_t battlePassId);
  // Bought and every level row claimed on both lines (true when the pass has no rows).
  static bool IsAllRewardGet(core::GameAgentBase& agent, std::int32_t id);

  // The local progress of a threshold kind (1 and 4 chapter sections, 3 the tower's award floor,
  // 5 the building levels); none for any other kind.
  static std::optional<std::int32_t> Progress(std::int32_t type);
  // Level `index` with threshold `value` of a pass of kind `type` is reached.
  static bool IsReached(const pbproto::BattlePassInfo* item, std::int32_t index, std::int32_t value, std::int32_t type);

  // A level of a paid line that is not bought: 0 reached, 3 not reached.
  static std::int32_t GetRewardState(std::int32_t index, std::int32_t value, const pbproto::BattlePassInfo* item,
                                     std::int32_t type);
  // A level of the free (isRight false) or paid line: 2 claimed, 1 reached, 3 not reached; an
  // unbought paid line as above.
  static std::int32_t GetRewardState(core::GameAgentBase& agent, std::int32_t id, std::int32_t index, std::int32_t value,
                                     bool isRight, std::int32_t type);
  // A level of the free line: 2 claimed, 1 reached, 0 not reached (kinds 6 to 11: 0).
  static std::int32_t GetRewardState(core::GameAgentBase& agent, std::int32_t id, std::int32_t index, std::int32_t value,
                                     std::int32_t type);

  // The pass ids of a kind a pass screen shows: kinds 2, 4, 7 and 8 all of the table's; kinds 1,
  // 3 and 5 those whose entry threshold is reached (the first always), fully claimed bought ones
  // left out but the kind's last, latest first; empty for the others.
  static std::vector<std::int32_t> GetListByType(core::GameAgentBase& agent, std::int32_t type);
  // A level of a shown pass of the kind is claimable on either line (false while the kind's
  // SystemUnlock row is locked, and always for kind 4).
  static bool HadFreeItem(core::GameAgentBase& agent, pbproto::BattlePassType type);
  // A level of one pass is claimable on either line.
  static bool HadFreeItem(core::GameAgentBase& agent, std::int32_t battlePassId);
  // A level of the season pass of ActivitySeason row `seasonId` is claimable on either line.
  static bool HadFreeSeasonItem(core::GameAgentBase& agent, std::int32_t seasonId);

  // Claims every claimable level of one line of a pass (sent also when none is; a paid-line
  // claim without a record is not sent).
  static void ReqBattlePass(core::GameAgentBase& agent, pbproto::BattlePassReqType reqType, std::int32_t id,
                            pbproto::BattlePassType type);
  // Claims the given levels.
  static void ReqBattlePass(core::GameAgentBase& agent, pbproto::BattlePassReqType reqType, std::int32_t id,
                            const std::vector<std::int32_t>& level);
};

}  // namespace commerce
