/*
 * Registers the draw screens' dialog types one by one, then their components, both supplied by the
 * activity module.
 */
#include "game/ActivityDrawScreensWiring.h"

#include "activity/draws/DrawScreens.h"
#include "game/DialogRegistry.h"

namespace game {

void ActivityDrawScreensWiring::Install() {
  for (const ui::DialogType& type : activity::DrawScreenTypes()) DialogRegistry::Add(type);
  activity::RegisterDrawScreenComponents();
}

}  // namespace game
