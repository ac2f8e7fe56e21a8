// What the start-up registers of the golden-carrot search: its screens by row name and the
// component classes of its cells (testdata/ui/Activity1023_GoldenCarrotTracking.json).
//
//   for (const ui::DialogType& t : activity::GoldenCarrotTrackingTypes()) DialogRegistry::Add(t);
//   activity::RegisterGoldenCarrotTrackingComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> GoldenCarrotTrackingTypes();
void RegisterGoldenCarrotTrackingComponents();

}  // namespace activity
