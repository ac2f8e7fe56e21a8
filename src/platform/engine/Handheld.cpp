/*
 * Vibrate only increments a process-wide counter, created at zero on first use, which
 * VibrationCount reads back.
 */
#include "platform/engine/Handheld.h"

namespace platform {

namespace detail_Handheld {
int& Count() {
  static int count = 0;
  return count;
}
}  // namespace detail_Handheld

void Handheld::Vibrate() { ++detail_Handheld::Count(); }

int Handheld::VibrationCount() { return detail_Handheld::Count(); }

}  // namespace platform
