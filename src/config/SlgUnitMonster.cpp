/*
 * Makes the title from Level once; a later change of Level is not seen.
 */
#include "config/SlgUnitMonster.h"

#include "config/SlgHudTitle.h"

namespace config {

const std::string& SlgUnitMonster::HudTitle() const {
  if (!_hudTitle) _hudTitle = SlgHudTitle(Level);
  return *_hudTitle;
}

}  // namespace config
