#include "clan/ClanPowerHelper.h"

#include <algorithm>

#include "config/SlgSeasonStage.h"

namespace clan {

bool ClanPowerHelper::OccupyFull(std::size_t ownCastles, const config::SlgSeasonStage* stage) {
  if (!stage) return true;
  return static_cast<std::int64_t>(ownCastles) >= stage->CastleLimit;
}

bool ClanPowerHelper::TempOccupyFull(std::span<const std::uint32_t> tempEndTimes, const config::SlgSeasonStage* stage) {
  if (!stage) return true;
  const auto temporary = std::count_if(tempEndTimes.begin(), tempEndTimes.end(), [](std::uint32_t t) { return t != 0; });
  return temporary >= stage->TempCastleLimit;
}

}  // namespace clan
