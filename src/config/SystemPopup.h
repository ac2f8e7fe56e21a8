// A row of the SystemPopup table (a window that opens by itself after login, by Name;
// registered as Tables::SystemPopup), with its optional time window: Times holds two
// wall-clock date-times of the server's zone, "start&end", parsed at the first check.
//
//   if (popup->CheckInTime(serverUnixSeconds)) { ... }   // inside the window, or no window
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/gen/SystemPopupGen.h"

namespace config {

class SystemPopup : public SystemPopupGen {
 public:
  // True when Times holds no usable window, else whether startTime <= unixTime < endTime.
  bool CheckInTime(std::int64_t unixTime) const;

  // -1 until the first check; 0 when Times holds no usable window.
  mutable std::int64_t startTime = -1;
  mutable std::int64_t endTime = 0;

  // Seconds from 1970-01-01 00:00:00 to a calendar date and time of day taken as plain
  // values: "2024-05-01 10:00:00", "2024/5/1 10:00", "2024-05-01" (midnight), "T" between
  // date and time allowed. Nothing for any other text or an impossible date.
  static std::optional<std::int64_t> ParseDateTime(std::string_view text);
};

}  // namespace config
