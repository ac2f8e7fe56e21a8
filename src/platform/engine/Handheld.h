// The device's vibration motor. A headless device has none: each request is counted, so that
// tests read what the client asked for (as a difference: the count runs for the whole process).
//
//   const int before = platform::Handheld::VibrationCount();
//   platform::Handheld::Vibrate();
//   EXPECT_EQ(platform::Handheld::VibrationCount(), before + 1);
#pragma once

namespace platform {

class Handheld {
 public:
  // Vibrates the device once.
  static void Vibrate();
  // Vibrations asked of the device since the program started.
  static int VibrationCount();
};

}  // namespace platform
