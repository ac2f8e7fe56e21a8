#include "game/ChampWiring.h"

#include "contest/ContestModule.h"

namespace game {

void ChampWiring::Install() { contest::RegisterChampModule(); }

}  // namespace game
