// What the start-up registers of the cooking board and its contest: their pages and dialogs by
// row name and the component classes of their cells (testdata/ui/Activity1021_XiaoDangJiaStadium.json).
//
//   for (const ui::DialogType& t : activity::CookingBoardTypes()) DialogRegistry::Add(t);
//   activity::RegisterCookingBoardComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> CookingBoardTypes();
void RegisterCookingBoardComponents();

}  // namespace activity
