// What the start-up registers of the seven-day events, the direct advert, the announcement
// ticker and the relic rank page: their dialogs by row name and the component classes of their
// cells (testdata/ui/Day7Goal.json, Day7Rank.json, ...).
//
//   for (const ui::DialogType& t : activity::Day7EventTypes()) DialogRegistry::Add(t);
//   activity::RegisterDay7Components();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> Day7EventTypes();
void RegisterDay7Components();

}  // namespace activity
