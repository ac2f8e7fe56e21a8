// The building board's pop-up screens around the main screen, by row name: the building details,
// the handbook, quick build and the round settlement; and the handbook's row class.
//
//   for (const ui::DialogType& t : activity::ChoiSanDauInfoTypes()) game::DialogRegistry::Add(t);
//   activity::RegisterChoiSanDauInfoComponents();
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace activity {

std::vector<ui::DialogType> ChoiSanDauInfoTypes();
void RegisterChoiSanDauInfoComponents();

}  // namespace activity
