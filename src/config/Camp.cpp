/*
 * A non-empty CampSkinModels entry for the camp's ID overrides its Model column.
 */
#include "config/Camp.h"

namespace config {

std::string Camp::GetModel() const {
  std::string skin = CampSkinModels::Get(ID);
  return skin.empty() ? Model : skin;
}

}  // namespace config
