/*
 * Registers seven map tool dialogs under their row names, has the migration list register the
 * classes of its cells, and fills the viewWarning slot of the shared MapToolsServices. The
 * registrations take effect at once, while the slot only stores a callback that does its work when
 * something later invokes it.
 */
#include "game/MapToolsWiring.h"

#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "mapscreens/MapToolsServices.h"
#include "mapscreens/SlgMarkDialog.h"
#include "mapscreens/SlgMarkListDialog.h"
#include "mapscreens/SlgMigrateDialogs.h"
#include "mapscreens/SlgRepairDialog.h"
#include "mapscreens/SlgSearchDialog.h"
#include "mapscreens/SlgWarningDialog.h"
#include "social/feed/InfoFlowData.h"
#include "ui/UIDialogManager.h"

namespace game {

void MapToolsWiring::Install() {
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgRepairDialog>("SlgRepairDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgWarningDialog>("SlgWarningDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgSearchDialog>("SlgSearchDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgMarkDialog>("SlgMarkDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgMarkListDialog>("SlgMarkListDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgMigrateListDialog>("SlgMigrateListDialog"));
  DialogRegistry::Add(ui::MakeDialogType<mapscreens::SlgMigrateConfirmDialog>("SlgMigrateConfirmDialog"));
  mapscreens::SlgMigrateListDialog::RegisterItems();

  // Opening the warnings marks the pending scouting and attack notices read.
  mapscreens::MapToolsServices::Get().viewWarning = [] {
    // The agent is looked up at each call instead of being captured during Install, so the slot
    // follows a change of default agent. With no default agent the call does nothing.
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) social::InfoFlowHelper::ViewWarning(*agent);
  };
}

}  // namespace game
