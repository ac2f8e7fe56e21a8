// The dialog classes of the star-up, altar, bag, bond and hero info screens, handed to the
// program's dialog registry at start-up so that every screen can open them by class.
//
//   hero::RegisterHeroCollectionScreens([](ui::DialogType t) { game::DialogRegistry::Add(std::move(t)); });
#pragma once

#include <functional>
#include <vector>

#include "ui/UIConfig.h"

namespace hero {

// Every dialog class of these screens, by its class name.
std::vector<ui::DialogType> HeroCollectionDialogTypes();
// Hands each of them to `add`.
void RegisterHeroCollectionScreens(const std::function<void(ui::DialogType)>& add);

}  // namespace hero
