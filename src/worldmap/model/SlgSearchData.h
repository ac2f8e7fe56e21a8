// The highest monster level the player has beaten, per monster tag: it caps
// the levels the monster search offers and decides which levels may be
// attacked (at most one above the best beaten).
//
//   int maxLevel = 0;
//   int offered = search.GetMaxChallengeLevelByMonsterTag(tag, maxLevel, 30);
//   if (search.CanChallenge(tag, level)) Attack();
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/GameDataNode.h"

namespace pbproto {
class SlgPassedMonsterTagNotify;
}

namespace worldmap {

class SlgSearchData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Every listed tag takes its MaxLevel; tags not listed keep theirs, also on an init push.
  void OnSlgPassedMonsterTagNotify(const pbproto::SlgPassedMonsterTagNotify& message);

  // With a stored level L: maxLevel = L + 1, answer min(L + 1, limit); without one: 1 and 1.
  std::int32_t GetMaxChallengeLevelByMonsterTag(std::int32_t tag, std::int32_t& maxLevel, std::int32_t limit) const;
  // With L: maxLevel = min(L + 1, limit), answer min(maxLevel / 5 * 5 + 5, limit); without one: 1 and 1.
  std::int32_t GetMaxChallengeLevelByMonsterTag2(std::int32_t tag, std::int32_t& maxLevel, std::int32_t limit) const;
  // level <= L + 1, L being 1 without a stored level.
  bool CanChallenge(std::int32_t tag, std::int32_t level) const;
  // The stored level, 0 without one.
  std::int32_t GetPassedLevel(std::int32_t tag) const;

  void OnReset() override;

 private:
  std::unordered_map<std::int32_t, std::int32_t> _dicMonsterTag2MaxClgLv;
};

}  // namespace worldmap
