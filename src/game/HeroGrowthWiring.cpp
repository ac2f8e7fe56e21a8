#include "game/HeroGrowthWiring.h"

#include "game/DialogRegistry.h"
#include "hero/ui/HeroGrowthScreens.h"

namespace game {

// The growth rules read the bag through `HeroServices::ownedItems`, which the service wiring
// fills from the bag node (one way to count what the player holds).
void InstallHeroGrowth() { hero::RegisterHeroGrowthScreens(&DialogRegistry::Add); }

}  // namespace game
