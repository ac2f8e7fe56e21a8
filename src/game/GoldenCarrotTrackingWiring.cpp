/*
 * Adds each golden-carrot dialog type to the registry, then registers the component classes for
 * their cells.
 */
#include "game/GoldenCarrotTrackingWiring.h"

#include "activity/board/goldencarrot/GoldenCarrotModule.h"
#include "game/DialogRegistry.h"

namespace game {

void GoldenCarrotTrackingWiring::Install() {
  for (const ui::DialogType& type : activity::GoldenCarrotTrackingTypes()) DialogRegistry::Add(type);
  activity::RegisterGoldenCarrotTrackingComponents();
}

}  // namespace game
