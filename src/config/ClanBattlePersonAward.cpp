/*
 * Converts the floating Contribution to int32 without an out-of-range cast, which is undefined in
 * C++.
 */
#include "config/ClanBattlePersonAward.h"

#include <cmath>
#include <limits>

namespace config {

std::int32_t ClanBattlePersonAward::RewardCampValue() const {
  const double t = std::trunc(Contribution);
  // NaN fails both range comparisons below, so it would otherwise reach the cast.
  if (std::isnan(t)) return 0;
  if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(t);
}

}  // namespace config
