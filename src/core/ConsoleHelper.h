// The hidden gesture that opens the developer console: five or more taps, each
// less than 0.5 s after the one before, then 0.5 s without a tap. The console's
// corner boxes and the battle pause panel's title call Open on each tap; Dev builds only.
//
//   core::ConsoleHelper::Open();        // one tap
//   core::ConsoleHelper::ResetOpen();   // the pause panel opened: start counting again
#pragma once

#include <cstdint>

#include "platform/tasks/Task.h"

namespace core {

class ConsoleHelper {
 public:
  static inline std::int32_t ClickBtnCount = 0;
  static inline float LastClickTime = 0;

  static void Open();
  static void ResetOpen();
  // After 500 ms on the frame loop, shows the console when no tap came meanwhile.
  static platform::Task<> DelayOpen(std::int32_t clickBtnCount);
};

}  // namespace core
