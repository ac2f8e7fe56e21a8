/*
 * Holds the view answers that are more than a column read.
 */
#include "config/Building.h"

#include <stdexcept>

namespace config {

const std::vector<float>& Building::GetUpGradePos() const {
  throw std::logic_error("Building.UpGradePos is not implemented: home buildings have no upgrade position");
}

std::string Building::GetModel() const {
  // An empty name means no skin, so Model applies.
  std::string skin = CampSkinModels::Get(ID);
  return skin.empty() ? Model : skin;
}

}  // namespace config
