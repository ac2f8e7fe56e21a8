// The dice board's screen and the component classes of its package, for the start-up (and the
// tests' dialog managers) to register.
//
//   for (const ui::DialogType& t : activity::MillionaireBoardTypes()) game::DialogRegistry::Add(t);
//   activity::RegisterMillionaireBoardComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

// The UI package of the board's screen.
inline constexpr const char* kMillionaireBoardPackage = "MillionaireBoard";

std::vector<ui::DialogType> MillionaireBoardTypes();
// Cells, hero, tap bubble and tip of the board's package.
void RegisterMillionaireBoardComponents();

}  // namespace activity
