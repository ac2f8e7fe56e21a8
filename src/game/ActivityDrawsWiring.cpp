#include "game/ActivityDrawsWiring.h"

#include "activity/draws/DrawsModule.h"
#include "game/DialogRegistry.h"

namespace game {

void ActivityDrawsWiring::Install() {
  for (const ui::DialogType& type : activity::DrawPageTypes()) DialogRegistry::Add(type);
  activity::RegisterDrawComponents();
}

}  // namespace game
