/*
 * Points the activity services' phase and red-dot slots at BambooSwordHelper, then adds the
 * adventure's page types to the dialog registry and registers its components. Both slots ask the
 * helper at each call, so no answer is kept here.
 */
#include "game/TeamAdventureWiring.h"

#include "activity/ActivityServices.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/TeamAdventureModule.h"
#include "game/DialogRegistry.h"

namespace game {

void InstallTeamAdventure() {
  // The adventure's phase and dot, read by its entry handlers and rank pages.
  auto& team = activity::ActivityServices::Get().teamAdventure;
  team.getState = [](std::int32_t seasonId) {
    return static_cast<std::int32_t>(activity::BambooSwordHelper::GetState(seasonId));
  };
  team.checkBambooSwordRedNum = [](std::int32_t seasonId) {
    return activity::BambooSwordHelper::CheckBambooSwordRedNum(seasonId);
  };
  for (const ui::DialogType& t : activity::TeamAdventurePageTypes()) DialogRegistry::Add(t);
  activity::RegisterTeamAdventureComponents();
}

}  // namespace game
