// The own territory's limits in the current world-map season stage: whether the clan (or the
// alliance) already holds as many castles as the stage allows, and as many temporary ones. The
// caller hands in the territory's castles (the world map keeps them) and the current stage.
//
//   if (clan::ClanPowerHelper::OccupyFull(castles.size(), stage)) AskFirst();
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace config {
class SlgSeasonStage;
}

namespace clan {

class ClanPowerHelper {
 public:
  // The territory holds at least the stage's CastleLimit castles; true without a stage.
  static bool OccupyFull(std::size_t ownCastles, const config::SlgSeasonStage* stage);
  // The castles whose temporary end time is set (not 0) number at least the stage's
  // TempCastleLimit; true without a stage.
  static bool TempOccupyFull(std::span<const std::uint32_t> tempEndTimes, const config::SlgSeasonStage* stage);
};

}  // namespace clan
