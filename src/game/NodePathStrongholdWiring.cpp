/*
 * Puts the stronghold screen types into the dialog registry, then registers the component classes
 * that go with them.
 */
#include "game/NodePathStrongholdWiring.h"

#include "activity/adventure/nodepath/SaveAQiuStrongholdScreens.h"
#include "game/DialogRegistry.h"

namespace game {

void InstallNodePathStronghold() {
  for (const ui::DialogType& t : activity::SaveAQiuStrongholdScreenTypes()) DialogRegistry::Add(t);
  activity::RegisterSaveAQiuStrongholdComponents();
}

}  // namespace game
