// The battle screens' place in the game: their dialog classes for the dialog
// registry, and the slots they fill (the battle manager's screens, the battle
// world's starting speed, the chest and guide processes' questions, the wall's
// check of the battle screen, the result of a skipped battle).
//
//   for (const ui::DialogType& type : battle::BattleScreenTypes()) DialogRegistry::Add(type);
//   battle::InstallBattleScreens();
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace battle {

std::vector<ui::DialogType> BattleScreenTypes();
void InstallBattleScreens();

}  // namespace battle
