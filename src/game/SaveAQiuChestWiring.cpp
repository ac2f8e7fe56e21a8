/*
 * Adds the chest module's screen types to the dialog registry, then registers the component
 * classes of that module.
 */
#include "game/SaveAQiuChestWiring.h"

#include "activity/adventure/nodepath/SaveAQiuChestModule.h"
#include "game/DialogRegistry.h"

namespace game {

void InstallSaveAQiuChests() {
  for (const ui::DialogType& t : activity::SaveAQiuChestPageTypes()) DialogRegistry::Add(t);
  activity::RegisterSaveAQiuChestScreens();
}

}  // namespace game
