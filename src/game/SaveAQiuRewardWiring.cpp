/*
 * Adds the reward module's screen types to the dialog registry, then registers the component
 * classes they use.
 */
#include "game/SaveAQiuRewardWiring.h"

#include "activity/adventure/nodepath/SaveAQiuRewardModule.h"
#include "game/DialogRegistry.h"

namespace game {

void SaveAQiuRewardWiring::Install() {
  for (const ui::DialogType& type : activity::SaveAQiuRewardScreenTypes()) DialogRegistry::Add(type);
  activity::RegisterSaveAQiuRewardScreens();
}

}  // namespace game
