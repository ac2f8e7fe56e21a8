/*
 * Holds the shared service slots in one function-local static, built at first use, and formats
 * durations with a plain fallback.
 */
#include "modes/lineup/TeamScreenServices.h"

namespace modes {

TeamScreenServices& TeamScreenServices::Get() {
  static TeamScreenServices services;
  return services;
}

std::string TeamScreenServices::FormatDuration(double seconds) const {
  if (formatDuration) return formatDuration(seconds);
  return std::to_string(static_cast<std::int64_t>(seconds));
}

}  // namespace modes
