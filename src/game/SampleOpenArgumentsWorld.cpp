// Sample open arguments of the world map, camp, fights, modes and home.
#include "game/SampleOpenArgumentsParts.h"

namespace game::detail_SampleOpenArguments {

void AddWorldSampleArguments(SampleArgumentMap& e) {
  (void)e;
}

}  // namespace game::detail_SampleOpenArguments
