/*
 * Ties the replay's combat, statistics and result screens to the names they are opened by, and
 * registers the item classes that go with them. It also fills the slot through which a head widget
 * gets its decoration.
 */
#include "game/ReplayScreensWiring.h"

#include "game/DialogRegistry.h"
#include "replay/ui/CombatDialog.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "replay/ui/CombatStatDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"

namespace game {

void InstallReplayScreens() {
  replay::RegisterCombatScreens();
  DialogRegistry::Add(ui::MakeDialogType<replay::CombatDialog>("CombatDialog"));
  DialogRegistry::Add(ui::MakeDialogType<replay::CombatInfoDialog>("CombatInfoDialog"));
  replay::RegisterCombatStatItems();
  DialogRegistry::Add(ui::MakeDialogType<replay::PvpCombatStatDialog>("PvpCombatStatDialog"));
  DialogRegistry::Add(ui::MakeDialogType<replay::BabelTowerCombatStatDialog>("BabelTowerCombatStatDialog"));
  replay::RegisterCombatGameOverItems();
  DialogRegistry::Add(ui::MakeDialogType<replay::ArenaGameOverDialog>("ArenaGameOverDialog"));
  DialogRegistry::Add(ui::MakeDialogType<replay::LodeGameOverDialog>("LodeGameOverDialog"));
  DialogRegistry::Add(ui::MakeDialogType<replay::BabelTowerGameOverDialog>("BabelTowerGameOverDialog"));
  replay::GameOverServices::Get().assignHead = [](platform::GObject& head, const std::string& decoration) {
    // The slot receives only the platform base type, hence the cast; a head that is not a
    // social::UnitHead is left unchanged.
    if (auto* unit = dynamic_cast<social::UnitHead*>(&head)) unit->Assign(decoration, true, false);
  };
}

}  // namespace game
