// What the frames cost the processor: Player::Step measures each frame's processor time (the
// main thread's CPU time from the frame's start to its end, everything the frame ran included:
// components, tasks, the network poll and any local peers on it) so that a run can say what a
// screen costs per frame without a profiler.
//
//   double ms = platform::FrameCost::LastFrameCpuSeconds() * 1e3;  // the frame before this one
#pragma once

namespace platform {

class FrameCost {
 public:
  // The processor time of the last frame that ended, in seconds; 0 before the first.
  static double LastFrameCpuSeconds();
  // The main thread's processor time so far, in seconds.
  static double ThreadCpuSeconds();
  // Set by Player::Step when a frame ends.
  static void SetLastFrameCpuSeconds(double seconds);
};

}  // namespace platform
