#include "game/Carrot2048Wiring.h"

#include "activity/ActivityServices.h"
#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/board/game2048/Game2048Module.h"

namespace game {

void Carrot2048Wiring::Install() {
  activity::RegisterGame2048Module();
  activity::ActivityServices::Get().combined.boardHasNewGame = [] {
    const activity::Carrot2048Data* data = activity::Carrot2048Helper::Data();
    return data && data->HaveNewGame();
  };
}

}  // namespace game
