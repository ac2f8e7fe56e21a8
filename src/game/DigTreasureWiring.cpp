/*
 * Copies the digging module's dialog types into the dialog registry, then registers its cells'
 * component classes.
 */
#include "game/DigTreasureWiring.h"

#include "activity/board/digging/DigTreasureModule.h"
#include "game/DialogRegistry.h"

namespace game {

void DigTreasureWiring::Install() {
  for (const ui::DialogType& type : activity::DigTreasureTypes()) DialogRegistry::Add(type);
  activity::RegisterDigTreasureComponents();
}

}  // namespace game
