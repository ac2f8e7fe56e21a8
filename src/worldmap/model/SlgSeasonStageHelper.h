// The season switch between clans and alliances.
//
//   const std::string group = worldmap::SlgSeasonStageHelper::UseUnion() ? unionId : clanUid;
//   if (worldmap::SlgSeasonStageHelper::HasStageQuestAward()) ShowRedDot();
#pragma once

namespace config {
class SlgSeasonStage;
}

namespace worldmap {

class SlgSeasonStageHelper {
 public:
  // The current world-map version's Season (0 without one) is at least SlgUnionSeason.
  static bool UseUnion();
  // Closes the season stage screen, then the stage and season reward screens of the season's
  // kind (alliance or clan).
  static void CloseAllDialog();
  // A finished stage quest waits for its award collection (ZoneQuestData's finished group).
  static bool HasStageQuestAward();
  // One of the stage's listed quests is finished; quests the store lacks get empty models.
  static bool HasStageQuestAward(const config::SlgSeasonStage* stage);
};

}  // namespace worldmap
