/*
 * Adds the cooking dialog types, then the component classes; adding a name again replaces its
 * registry entry.
 */
#include "game/CookingBoardWiring.h"

#include "activity/board/cooking/CookingBoardModule.h"
#include "game/DialogRegistry.h"

namespace game {

void CookingBoardWiring::Install() {
  for (const ui::DialogType& type : activity::CookingBoardTypes()) DialogRegistry::Add(type);
  activity::RegisterCookingBoardComponents();
}

}  // namespace game
