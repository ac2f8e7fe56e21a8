// Where each ranking of the rank screens is shown (page, group, widget page index) and
// which feature unlock gates it: a fixed table of eighteen rank types. It answers which
// rank types a page or group requests, whether a rank type is open to the player, and
// whether a ranking reward waits to be claimed (the rank entry's red dots).
//
//   for (auto type : social::RankSetting::GetRankTypesByPage(social::RankPageType::RaceRank)) ...
//   const social::RankSetting* s = nullptr;
//   if (social::RankSetting::TryGet(type, s) && !s->IsUnlocked(agent)) continue;
//
// Rank types without a row have no setting: the screens treat them as open.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/SystemUnlockID.h"
#include "net/messages/enums.pb.h"

namespace core {
class GameAgentBase;
}

namespace social {

enum class RankPageType : std::int32_t { ChallengeRank = 0, RaceRank = 1, Slg = 7 };
enum class RankGroupType : std::int32_t { Normal = 0, Temple = 1, Race = 2, Slg = 3 };

class RankSetting {
 public:
  RankSetting(pbproto::RankType type, RankPageType pageType, RankGroupType groupType, std::int32_t pageIndex,
              config::SystemUnlockID systemUnlockID)
      : Type(type), SystemUnlockID(systemUnlockID), PageType(pageType), GroupType(groupType), PageIndex(pageIndex) {}

  const pbproto::RankType Type;
  const config::SystemUnlockID SystemUnlockID;
  const RankPageType PageType;
  const RankGroupType GroupType;
  const std::int32_t PageIndex;

  bool IsRaceRank() const { return PageType == RankPageType::RaceRank; }
  // Open without an unlock id; otherwise the unlock check (true also without its row).
  bool IsUnlocked(core::GameAgentBase* agent) const;

  // Whether a first-to-reach reward of the ranking waits to be claimed (the quests' answer).
  // Empty: none waits.
  static inline std::function<bool(pbproto::RankType type)> questHasAward;

  // The rows in table order.
  static const std::vector<RankSetting>& Settings();
  // The row; a rank type without one throws InvalidOperationException.
  static const RankSetting& Get(pbproto::RankType rankType);
  static bool TryGet(pbproto::RankType rankType, const RankSetting*& setting);
  static std::vector<pbproto::RankType> GetRankTypesByPage(RankPageType pageType);
  static std::vector<pbproto::RankType> GetRankTypesByGroup(RankGroupType groupType);
  // Some unlocked row (of the page, of the group) has a reward waiting.
  static bool HasAward(core::GameAgentBase* agent);
  static bool HasAwardInPage(core::GameAgentBase* agent, RankPageType pageType);
  static bool HasAwardInGroup(core::GameAgentBase* agent, RankGroupType groupType);
};

}  // namespace social
