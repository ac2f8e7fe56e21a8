// Start-up of the shared dialogs and small entries: the entry handlers of the system
// pop-ups, the hero altar and the artifact contract join the registry's class table,
// and the shared dialog classes are listed for the dialog manager by their row names.
//
//   home::RegisterSharedEntryHandlers();
//   for (auto& type : home::SharedDialogTypes()) game::DialogRegistry::Add(type);
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace home {

void RegisterSharedEntryHandlers();
std::vector<ui::DialogType> SharedDialogTypes();

}  // namespace home
