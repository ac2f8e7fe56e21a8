// The static rules of artifacts over ArtifactData and the artifact tables: the requests, the
// unlocked skills (slot n opens at star 10 × (n + 1)), the quick level-up by 10 and 100 levels,
// the minimum-level and minimum-star gates (a contract member counts with its own values), and
// the page style of the star screens.
//
//   std::vector<std::int32_t> skills = gear::ArtifactHelper::GetArtifactSkill(agent, heroUid).value_or({});
//   for (const auto& [count, cost] : gear::ArtifactHelper::CheckCanUpQuick(agent, level)) offer(count, cost);
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player/AttrConfigHelper.h"

namespace core {
class GameAgentBase;
}
namespace pbproto {
enum class ArtifactRequestType : std::int32_t;
}

namespace gear {

class ArtifactHelper {
 public:
  using Cost = std::vector<std::pair<std::int32_t, std::int64_t>>;

  // ---- Attribute previews (a missing row counts as all zero) ----
  // Before/after cells of every attribute column of the two ArtifactLevel rows (equal values and
  // zeros kept), Attack and HPMax raised by the current star's AttackFactor and HPMaxFactor.
  static std::vector<player::AttrCell> GetArtifactLevelAttrCell(std::int32_t curLv, std::int32_t nextLv, std::int32_t curStar);
  // The level row's cells above zero; none without the row.
  static std::vector<player::AttrCell> GetArtifactLevelAttrCell(std::int32_t level);
  // The star row's cells above zero.
  static std::vector<player::AttrCell> GetArtifactStarAttrCell(std::int32_t star);
  // Before/after cells of the two ArtifactStar rows, AttackPct and HPMaxPct left out.
  static std::vector<player::AttrCell> GetArtifactStarAttrCell(std::int32_t curStar, std::int32_t nextStar);

  static void CallLvUpSer(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t count);
  static void CallStarSer(core::GameAgentBase& agent, const std::string& heroUid);
  static void CallStartChooseSer(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slot);
  static void CallChooseSkillSer(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slot, std::int32_t skillId);
  static void CallClearSkillSer(core::GameAgentBase& agent, const std::string& heroUid);
  static void CallResetSer(core::GameAgentBase& agent, const std::string& heroUid, pbproto::ArtifactRequestType type);
  // The diamond price of the player's next reset of one kind: the entry of `prices` for the resets
  // made so far (the player value PlayerValueHeroResetTimes at `resetTimesIndex`), the last entry
  // past the end; none, with an error line naming `what`, when the price list is empty.
  static std::optional<std::int32_t> ResetPrice(core::GameAgentBase& agent, const std::vector<std::int32_t>& prices,
                                                std::uint32_t resetTimesIndex, const std::string& what);

  // The skill ids of the unlocked slots in Order (the record's list is sorted by Order); none
  // without a record or skills.
  static std::optional<std::vector<std::int32_t>> GetArtifactSkill(core::GameAgentBase& agent, const std::string& heroUid);
  static bool IsUnlock(core::GameAgentBase& agent, const std::string& heroUid, std::int32_t slot);
  // Level count (10, 100) → the summed cost of exactly those levels, for each count that can be paid now.
  static std::map<std::int32_t, Cost> CheckCanUpQuick(core::GameAgentBase& agent, std::int32_t startLevel);
  static std::int32_t CanUpQuick(core::GameAgentBase& agent, std::int32_t start, std::int32_t end, Cost& needItems);
  static bool CanLvUp(core::GameAgentBase& agent, std::int32_t needLv, std::int32_t needNum, std::int32_t& count);
  static bool CanStarUp(core::GameAgentBase& agent, std::int32_t needStar, std::int32_t needNum, std::int32_t& count);
  static std::int32_t ArtifactPageStyle(core::GameAgentBase& agent, std::int32_t star);
  // Whether the hero is the member of an artifact contract (its IsArtifactFollower mark).
  static bool IsFollowerHero(core::GameAgentBase& agent, const std::string& heroUid);
};

}  // namespace gear
