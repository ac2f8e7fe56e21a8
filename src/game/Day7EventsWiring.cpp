#include "game/Day7EventsWiring.h"

#include "activity/events/Day7EventsModule.h"
#include "game/DialogRegistry.h"

namespace game {

void Day7EventsWiring::Install() {
  for (const ui::DialogType& type : activity::Day7EventTypes()) DialogRegistry::Add(type);
  activity::RegisterDay7Components();
}

}  // namespace game
