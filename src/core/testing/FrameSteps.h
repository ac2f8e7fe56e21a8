// Frame stepping for tests that run client code against the local peers: steps
// the test player frame by frame (giving the loopback sockets a moment between
// frames) until a condition holds or a frame limit is reached.
//
//   platform::Task<Result> task = WebLoaderHelper::Get(url);
//   ASSERT_TRUE(core::StepFramesUntil(player, [&] { return task.IsCompleted(); }, 0.1, 200));
#pragma once

#include <functional>

#include "platform/engine/testing/TestPlayer.h"

namespace core {

// Steps frames of `delta` seconds until `done` holds (checked before each frame)
// or `maxFrames` frames have run; returns the last value of `done`.
bool StepFramesUntil(platform::TestPlayer& player, const std::function<bool()>& done, double delta, int maxFrames);

}  // namespace core
