// The hero growth widgets and screens handed to the program at start-up: the component classes
// of their package items (item and hero cells, stars, skills, the star skill panel, the result
// and batch rows), the loaders' item cells, and the dialog classes by name.
//
//   hero::RegisterHeroGrowthScreens([](ui::DialogType t) { game::DialogRegistry::Add(std::move(t)); });
#pragma once

#include <functional>
#include <vector>

#include "ui/UIConfig.h"

namespace hero {

// Registers the component classes of the growth widgets and fills item::ItemCells with them.
void RegisterHeroGrowthCells();
// Every growth dialog class, by its class name.
std::vector<ui::DialogType> HeroGrowthDialogTypes();
// RegisterHeroGrowthCells, then hands each dialog class to `add`.
void RegisterHeroGrowthScreens(const std::function<void(ui::DialogType)>& add);

}  // namespace hero
