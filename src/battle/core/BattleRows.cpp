#include "battle/core/BattleRows.h"

#include "battle/core/BattleClientParameters.h"

namespace battle {

std::int32_t CombineTags(const std::vector<std::int32_t>& tagList) {
  std::int32_t tags = 0;
  for (std::int32_t t : tagList) tags |= t;
  return tags;
}

BattleClientParameters& BattleClientParameters::Current() {
  static BattleClientParameters current;
  return current;
}

}  // namespace battle
