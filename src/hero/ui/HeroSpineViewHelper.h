// Lets a hero's skeletal model in a UI loader idle with an occasional "relax": after a random
// wait between the client parameters HeroShowIdleToRelaxMinTime and HeroShowIdleToRelaxMaxTime
// seconds it plays "relax" once with "idle" looping behind, then starts the next cycle, until the
// token is cancelled or the loader is gone. The random source can be replaced (tests, replays).
//
//   platform::CancellationTokenSource relax;
//   hero::HeroSpineViewHelper::ShowRelax(loader, relax.Token()).Forget();
//   relax.Cancel();
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"

namespace hero {

class HeroSpineViewHelper {
 public:
  static platform::Task<> ShowRelax(platform::GLoader3D* model, platform::CancellationToken token);
  // A wait before the next "relax", in whole milliseconds between the two parameters.
  static std::int32_t DrawRelaxWaitMs();
  // The wait in whole milliseconds in [min, max]; empty restores the process's own generator.
  static void SetRandom(std::function<std::int32_t(std::int32_t minMs, std::int32_t maxMs)> random);
};

}  // namespace hero
