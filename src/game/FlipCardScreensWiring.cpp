/*
 * Copies the card-flip dialog types into the dialog registry, then registers their cells'
 * component classes.
 */
#include "game/FlipCardScreensWiring.h"

#include "activity/draws/FlipCardDialog.h"
#include "game/DialogRegistry.h"

namespace game {

void FlipCardScreensWiring::Install() {
  for (const ui::DialogType& type : activity::FlipCardScreenTypes()) DialogRegistry::Add(type);
  activity::RegisterFlipCardComponents();
}

}  // namespace game
