// Recommended hero line-ups (HeroRecommend rows): whether a recommendation's reward was claimed,
// the claim request, and the red dot of a fully collected, unclaimed recommendation.
//
//   if (hero::HeroRecommendHelper::CheckRedPoint()) ShowDot();
#pragma once

#include <cstdint>

namespace hero {

class HeroRecommendHelper {
 public:
  static bool IsGetByRecommendId(std::int32_t recommendTeamId);
  static void SendHeroRecommendRequest(std::int32_t recommendId);
  static bool CheckRedPoint();
};

}  // namespace hero
