/*
 * Fetches the title from the system tips, passing the level as its only argument.
 */
#include "config/SlgHudTitle.h"

#include <vector>

#include "config/SystemTipTable.h"

namespace config {

std::string SlgHudTitle(std::int32_t level) {
  return SystemTipTable::Instance().Get(std::string_view("SlgNpcUnitHudTitle"), std::vector<std::int32_t>{level});
}

}  // namespace config
