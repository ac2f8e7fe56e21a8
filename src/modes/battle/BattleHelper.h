// The start and end of client-simulated battles: the start request with the
// line-up of the battle type, the end request with its type-specific fields
// and check code (kept for re-sending by BattleEndAwardData), the offline end
// of the grid room, the skip offer, award, skip and revive requests, and the
// speed steps. Every request goes on the main connection without waiting; the
// server answers with pushes.
//
//   modes::BattleHelper::ReqStartBattle(agent, pbproto::BattleType::BattleSection, 101, 0);
//   modes::BattleHelper::ReqEndBattle(world, agent, true, 95, {{101, 7}});
//   std::string code = modes::BattleHelper::BuildCheckCode("b-77", 2500, true, 95, created, drops);
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/result/GameOverDamageData.h"

namespace core {
class GameAgentBase;
}

namespace battle {
class BattleWorld;
}

namespace pbproto {
enum class BattleType : std::int32_t;
class BattleEndRequest;
class BattleDropInfo;
class BattleStartPlan;
}  // namespace pbproto

namespace modes {

class BattleHelper {
 public:
  static void ReqStartBattle(core::GameAgentBase& agent, pbproto::BattleType battleType, std::int32_t param1,
                             std::int32_t param2);
  static void ReqStartSection(core::GameAgentBase& agent, std::int32_t sectionId);
  // The tutorial map's battle (section GuideSectionID) on the default agent.
  static void StartGuideBattle();
  // One entry per seated hero of the battle type, in seat order; none for the types of
  // NoCheckBattleTypeIds (built-in: the temple).
  static std::vector<pbproto::BattleStartPlan> GetBattleStartPlanHeros(core::GameAgentBase& agent,
                                                                       pbproto::BattleType battleType);

  // Builds the end request of the world's battle and hands it to BattleEndAwardData, which
  // keeps it until the server answers. `time` in whole seconds, `items` item id -> count.
  static void ReqEndBattle(battle::BattleWorld& world, core::GameAgentBase& agent, bool passed, std::uint32_t time,
                           const std::map<std::int32_t, std::int32_t>& items);
  // The type-specific fields: the glacier wall's HP share and level, the clan boss's damage.
  static void BuildEndData(battle::BattleWorld& world, pbproto::BattleEndRequest& msg);
  // MD5 (32 lower-case hex digits) of battleUid "_" totalDamage "_" passed(1/0) "_" time "_"
  // drops ("itemID:itemNum" joined by ",") "_" createTime.
  static std::string BuildCheckCode(std::string_view battleUid, std::int64_t totalDamage, bool passed, std::uint32_t time,
                                    std::uint32_t createTime, const std::vector<pbproto::BattleDropInfo>& dropList);
  // The grid room's end: the awards and a successful end notify, without any request.
  static void ReqOfflineEnd(battle::BattleWorld& world, core::GameAgentBase& agent, bool passed, std::uint32_t time,
                            const std::map<std::int32_t, std::int32_t>& items);

  static void ReqBattleAward(core::GameAgentBase& agent, pbproto::BattleType type);
  // Offers to skip the battle (the skip dialog); not awaited.
  static void OpenSkip(pbproto::BattleType type, std::int32_t id, std::int32_t param2);
  static void ReqBattleSkip(core::GameAgentBase& agent, pbproto::BattleType type);
  static void ReqBattleRevive(core::GameAgentBase& agent);
  static void ReqBattleReviveFree(core::GameAgentBase& agent);
  // An advert revive left, or item revives allowed while the player holds the revive item.
  static bool CanRevive(std::int32_t adNum, std::int32_t coinNum, pbproto::BattleType battleType);

  // Entry `index` of the player's speed list; entry 0 outside it (1 for an empty list).
  static float GetSpeedValue(std::int32_t index);
  // The first index within 0.01 of `value`, else 0.
  static std::int32_t FindSpeedIndexByValue(float value);

  // Preloads the graphs of the buffs and bullets of the map's enemies' skills.
  static void NpcSkillPreLoadGraphToPool(std::int32_t mapId);

  // The clan boss's per-source damage table in the strict damage-table codec; nothing on failure
  // (with the reason in *error).
  static std::optional<std::string> ToByteArray(const std::vector<battle::GameOverDamageEntry>& value, std::string* error);
  static std::optional<std::vector<battle::GameOverDamageEntry>> BytesTo(std::string_view bytes, std::string* error);

  // The battle type of the last skip offer.
  static pbproto::BattleType SkipBattleType();

 private:
  static pbproto::BattleType _SkipBattleType;
};

}  // namespace modes
