// What the start-up registers of the turntable and totem screens: the dialogs by row name and the
// component classes of their cells (in their packages Activity1007_DrawWheel and
// Activity1008_Collection).
//
//   for (const ui::DialogType& t : activity::DrawScreenTypes()) DialogRegistry::Add(t);
//   activity::RegisterDrawScreenComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> DrawScreenTypes();
void RegisterDrawScreenComponents();

}  // namespace activity
