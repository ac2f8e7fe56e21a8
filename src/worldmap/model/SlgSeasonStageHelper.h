// The season switch between clans and alliances.
//
//   const std::string group = worldmap::SlgSeasonStageHelper::UseUnion() ? unionId : clanUid;
#pragma once

namespace worldmap {

class SlgSeasonStageHelper {
 public:
  // The current world-map version's Season (0 without one) is at least SlgUnionSeason.
  static bool UseUnion();
  // Closes the season stage screen, then the stage and season reward screens of the season's
  // kind (alliance or clan).
  static void CloseAllDialog();
};

}  // namespace worldmap
