/*
 * Adds each dialog type of the farm's small screens to the registry, then registers their
 * component classes.
 */
#include "game/ChickenShopWiring.h"

#include "activity/board/chicken/ChickenShopDialogs.h"
#include "game/DialogRegistry.h"

namespace game {

void ChickenShopWiring::Install() {
  for (const ui::DialogType& type : activity::ChickenShopTypes()) DialogRegistry::Add(type);
  activity::RegisterChickenShopComponents();
}

}  // namespace game
