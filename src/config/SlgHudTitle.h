// The HUD title of a world-map unit of some level: the system tip "SlgNpcUnitHudTitle" with the
// level in "{0}", or the tip's key when no such tip exists.
//
//   std::string title = config::SlgHudTitle(12);
#pragma once

#include <cstdint>
#include <string>

namespace config {

std::string SlgHudTitle(std::int32_t level);

}  // namespace config
