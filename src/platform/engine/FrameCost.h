// What the frames cost the processor: while a FrameCost::Watch lives, Player::Step measures each
// frame's processor time (the main thread's CPU time from the frame's start to its end,
// everything the frame ran included: components, tasks, the network poll and any local peers on
// it) so that a run can say what a screen costs per frame without a profiler. Unwatched frames
// read no clock: the thread's CPU clock is a system call, two of which cost more than a small
// frame's whole work, and only a measuring run reads the figure.
//
//   platform::FrameCost::Watch watch;                               // frames from the next one on
//   co_await platform::Yield();                                     // a frame that began watched
//   double ms = platform::FrameCost::LastFrameCpuSeconds() * 1e3;   // the frame before this one
#pragma once

namespace platform {

class FrameCost {
 public:
  // Frames that begin while at least one watch lives are measured; watches nest.
  class Watch {
   public:
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
  };
  // Whether a watch lives now.
  static bool Watched();

  // The processor time of the last frame that ended, in seconds; 0 before the first, and 0 for a
  // frame that began unwatched.
  static double LastFrameCpuSeconds();
  // The main thread's processor time so far, in seconds.
  static double ThreadCpuSeconds();
  // Set by Player::Step when a frame ends.
  static void SetLastFrameCpuSeconds(double seconds);
};

}  // namespace platform
