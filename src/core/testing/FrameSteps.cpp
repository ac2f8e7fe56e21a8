#include "core/testing/FrameSteps.h"

#include <chrono>

#include "platform/net/NetService.h"

namespace core {

bool StepFramesUntil(platform::TestPlayer& player, const std::function<bool()>& done, double delta, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    // Lets the loopback peer's answer arrive; its handlers run here or in the frame's poll.
    platform::NetService::Default().Wait(std::chrono::milliseconds(2));
    player.Step(delta);
  }
  return done();
}

}  // namespace core
