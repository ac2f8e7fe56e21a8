// What the start-up registers of the treasure-digging board: its page and dialogs by row name and
// the component classes of their cells (testdata/ui/Activity_DigTreasure.json).
//
//   for (const ui::DialogType& t : activity::DigTreasureTypes()) DialogRegistry::Add(t);
//   activity::RegisterDigTreasureComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> DigTreasureTypes();
void RegisterDigTreasureComponents();

}  // namespace activity
