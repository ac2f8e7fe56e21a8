/*
 * Passes the dice board module's own list of dialog types to the registry, one by one.
 */
#include "game/MillionaireDialogsWiring.h"

#include "activity/board/dice/MillionaireDialogs.h"
#include "game/DialogRegistry.h"

namespace game {

void MillionaireDialogsWiring::Install() {
  for (const ui::DialogType& type : activity::MillionaireDialogTypes()) DialogRegistry::Add(type);
}

}  // namespace game
