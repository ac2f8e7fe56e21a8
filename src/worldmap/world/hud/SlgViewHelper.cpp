#include "worldmap/world/hud/SlgViewHelper.h"

#include <cmath>

#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "data/params/Commerce.h"
#include "data/params/WorldmapWorld.h"

namespace worldmap {

std::string SlgViewHelper::FormatDuration(core::TimeSpan duration) {
  namespace ClientParameterFields = data::ClientParameterFields;
  const core::TimeSpan t = duration + core::TimeSpan::FromMilliseconds(600);
  const std::string* format = &ClientParameterFields::FormatTimeDayHour;
  if (t < core::TimeSpan::FromMinutes(1)) {
    format = &ClientParameterFields::LocalFormatTimeSecond;
  } else if (t < core::TimeSpan::FromHours(1)) {
    format = &ClientParameterFields::LocalFormatTimeMinuteSecond;
  } else if (t < core::TimeSpan::FromDays(1)) {
    format = &ClientParameterFields::LocalFormatTimeHourMinute;
  }
  return core::CompositeFormat::FormatSpan(t, *format);
}

std::string SlgViewHelper::FormatDuration(double seconds) {
  // A time past the 64-bit range of milliseconds (a march at a speed near zero) or no number is held
  // at the range's ends (NaN as 0) before it becomes a span.
  return FormatDuration(
      core::TimeSpan::FromMilliseconds(core::ServerNumber::HeldForDisplay<std::int64_t>(std::round(seconds * 1000))));
}

}  // namespace worldmap
