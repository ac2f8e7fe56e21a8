// Sample open arguments of the heroes, gear, companions, social and items.
#include "game/SampleOpenArgumentsParts.h"

namespace game::detail_SampleOpenArguments {

void AddGearSampleArguments(SampleArgumentMap& e) {
  (void)e;
}

}  // namespace game::detail_SampleOpenArguments
