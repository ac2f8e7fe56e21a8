#include "game/SaveAQiuRewardWiring.h"

#include "activity/adventure/nodepath/SaveAQiuRewardModule.h"
#include "game/DialogRegistry.h"

namespace game {

void InstallSaveAQiuRewards() {
  for (const ui::DialogType& t : activity::SaveAQiuRewardPageTypes()) DialogRegistry::Add(t);
  activity::RegisterSaveAQiuRewardScreens();
}

}  // namespace game
