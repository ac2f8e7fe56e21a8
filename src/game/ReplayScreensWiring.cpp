#include "game/ReplayScreensWiring.h"

#include "game/DialogRegistry.h"
#include "replay/ui/CombatDialog.h"
#include "ui/UIDialogManager.h"

namespace game {

void InstallReplayScreens() {
  replay::RegisterCombatScreens();
  DialogRegistry::Add(ui::MakeDialogType<replay::CombatDialog>("CombatDialog"));
  DialogRegistry::Add(ui::MakeDialogType<replay::CombatInfoDialog>("CombatInfoDialog"));
}

}  // namespace game
