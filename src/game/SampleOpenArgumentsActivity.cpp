// Sample open arguments of the activities and the shops.
#include "game/SampleOpenArgumentsParts.h"

namespace game::detail_SampleOpenArguments {

void AddActivitySampleArguments(SampleArgumentMap& e) {
  (void)e;
}

}  // namespace game::detail_SampleOpenArguments
