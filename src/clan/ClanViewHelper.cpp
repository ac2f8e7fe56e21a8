/*
 * Turns the player's clan level into a config row and scans its grade and count pairs for one
 * grade's capacity.
 */
#include "clan/ClanViewHelper.h"

#include <algorithm>
#include <cstddef>

#include "clan/ClanData.h"
#include "config/ClanLevel.h"
#include "config/ClanLevelTable.h"
#include "core/GameAgentBase.h"

namespace clan {

std::int32_t ClanViewHelper::GetGradeTotalNum(core::GameAgentBase& agent, std::int32_t grade) {
  const auto& info = agent.Get<ClanData>().Info;
  const std::int32_t level = std::max(1, info ? info->Level() : 1);
  const config::ClanLevel* row = config::ClanLevelTable::Instance().Get(level);
  if (!row) return 0;
  // Testing i + 1 skips a trailing grade without a count: in {1, 5, 2} grade 1 gives 5 and grade 2
  // gives 0.
  for (std::size_t i = 0; i + 1 < row->GradeCount.size(); i += 2) {
    if (row->GradeCount[i] == grade) return row->GradeCount[i + 1];
  }
  return 0;
}

}  // namespace clan
