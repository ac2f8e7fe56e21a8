#include "game/ReplayScreensWiring.h"

#include "game/DialogRegistry.h"
#include "replay/ui/CombatDialog.h"
#include "replay/ui/CombatStatDialog.h"
#include "ui/UIDialogManager.h"

namespace game {

void InstallReplayScreens() {
  replay::RegisterCombatScreens();
  DialogRegistry::Add(ui::MakeDialogType<replay::CombatDialog>("CombatDialog"));
  DialogRegistry::Add(ui::MakeDialogType<replay::CombatInfoDialog>("CombatInfoDialog"));
  replay::RegisterCombatStatItems();
  DialogRegistry::Add(ui::MakeDialogType<replay::PvpCombatStatDialog>("PvpCombatStatDialog"));
  DialogRegistry::Add(ui::MakeDialogType<replay::BabelTowerCombatStatDialog>("BabelTowerCombatStatDialog"));
}

}  // namespace game
