// The dialog classes of the star-up, altar, bag, bond and hero info screens, handed to the
// program's dialog registry at start-up so that every screen can open them by class, and the
// bag-full notices that the hero-limit node and the item rules open.
//
//   hero::RegisterHeroCollectionScreens([](ui::DialogType t) { game::DialogRegistry::Add(std::move(t)); });
#pragma once

#include <functional>
#include <vector>

#include "ui/UIConfig.h"

namespace hero {

// Every dialog class of these screens, by its class name.
std::vector<ui::DialogType> HeroCollectionDialogTypes();
// Hands each of them to `add`, then installs the services below.
void RegisterHeroCollectionScreens(const std::function<void(ui::DialogType)>& add);
// Fills the bag-full notice slots of the hero and item services with these screens.
void InstallHeroCollectionServices();

}  // namespace hero
