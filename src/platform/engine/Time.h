// The engine's clocks for game code, fixed at the start of each frame: frame
// count, scaled and unscaled frame deltas, the fixed step, the time scale, game
// time since start-up, and real time since start-up. Inside a fixed step the
// delta is the fixed delta and the time the fixed time, as in the engine.
//
//   position += speed * platform::Time::DeltaTime();
//   platform::Time::SetTimeScale(0.0f);   // pauses scaled time, delays and fixed steps
#pragma once

#include <cstdint>

namespace platform {

class DeviceClock;

class Time {
 public:
  // Frames begun since start-up; 0 before the first frame, 1 during it.
  static int FrameCount();
  // Seconds from the previous frame to this one, times the time scale.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  // Must be positive; values below 0.0001 are raised to it.
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  // 0 to 100; a value outside is refused with a logged error.
  static void SetTimeScale(float scale);
  // Scaled seconds since start-up at the start of this frame (the fixed time inside a fixed step).
  static float CurrentTime();
  static double CurrentTimeAsDouble();
  // Scaled seconds since the last single scene load began (since start-up before the first).
  static float TimeSinceLevelLoad();
  static float UnscaledTime();
  static double UnscaledTimeAsDouble();
  // Scaled seconds at the start of the current (or last) fixed step.
  static float FixedTime();
  static bool InFixedTimeStep();
  // Real seconds since the engine started, read from the device clock now.
  static float RealtimeSinceStartup();
  static double RealtimeSinceStartupAsDouble();
  // The longest real frame the player's run loop accepts: a longer stall counts
  // as this long, so that it does not flood the frame with fixed steps.
  static float MaximumDeltaTime();

  // The device's wall clock (Unix time, local zone offset); tests set it.
  static DeviceClock& Clock();
};

}  // namespace platform
