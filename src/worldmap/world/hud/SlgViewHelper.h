// Formats of the world-map screens and HUD. FormatDuration picks the span
// format by size (seconds, minutes and seconds, hours and minutes, days and
// hours), measured with 600 ms added so that a span about to reach the next
// unit already shows in it.
//
//   std::string left = worldmap::SlgViewHelper::FormatDuration(core::TimeSpan::FromMilliseconds(59500));  // minute-second
#pragma once

#include <string>

#include "core/TimeSpan.h"

namespace worldmap {

class SlgViewHelper {
 public:
  static std::string FormatDuration(core::TimeSpan duration);
  static std::string FormatDuration(double seconds);
};

}  // namespace worldmap
