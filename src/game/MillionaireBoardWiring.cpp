#include "game/MillionaireBoardWiring.h"

#include "activity/board/dice/MillionaireBoardModule.h"
#include "game/DialogRegistry.h"

namespace game {

void MillionaireBoardWiring::Install() {
  for (const ui::DialogType& type : activity::MillionaireBoardTypes()) DialogRegistry::Add(type);
  activity::RegisterMillionaireBoardComponents();
}

}  // namespace game
