#include "game/NewHeroDrawWiring.h"

#include <utility>

#include "activity/draws/TreasureBowlDialog.h"
#include "activity/draws/TreasureBowlRecordDialog.h"
#include "game/DialogRegistry.h"

namespace game {

void NewHeroDrawWiring::Install() {
  activity::RegisterTreasureBowlListComponents();
  for (ui::DialogType& type : activity::TreasureBowlListTypes()) DialogRegistry::Add(std::move(type));
  activity::RegisterTreasureBowlScreenComponents();
  for (ui::DialogType& type : activity::TreasureBowlScreenTypes()) DialogRegistry::Add(std::move(type));
}

}  // namespace game
