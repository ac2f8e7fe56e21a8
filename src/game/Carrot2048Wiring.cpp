/*
 * Registers the 2048 board's module, its dialog types and its component classes. The new-game slot
 * fetches the board's data at each call and answers false while there is none.
 */
#include "game/Carrot2048Wiring.h"

#include "activity/ActivityServices.h"
#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/board/game2048/Game2048Module.h"
#include "game/DialogRegistry.h"

namespace game {

void Carrot2048Wiring::Install() {
  activity::RegisterGame2048Module();
  for (const ui::DialogType& type : activity::Game2048DialogTypes()) DialogRegistry::Add(type);
  activity::RegisterGame2048Components();
  activity::ActivityServices::Get().combined.boardHasNewGame = [] {
    const activity::Carrot2048Data* data = activity::Carrot2048Helper::Data();
    return data && data->HaveNewGame();
  };
}

}  // namespace game
