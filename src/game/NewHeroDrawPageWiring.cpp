/*
 * Registers the draw page's component classes, then moves each of its dialog types into the shared
 * dialog registry.
 */
#include "game/NewHeroDrawPageWiring.h"

#include <utility>

#include "activity/draws/ActivityNewHeroDrawDialog.h"
#include "game/DialogRegistry.h"

namespace game {

void NewHeroDrawPageWiring::Install() {
  activity::RegisterNewHeroDrawPageComponents();
  for (ui::DialogType& type : activity::NewHeroDrawPageTypes()) DialogRegistry::Add(std::move(type));
}

}  // namespace game
