/*
 * Parses Rotation at the first call and keeps the result with the row.
 */
#include "config/CombatBullet.h"

namespace config {

const MoveRotationSetting& CombatBullet::GetRotationSetting() const {
  if (!rotation_) rotation_ = MoveRotationSetting::Parse(Rotation);
  return *rotation_;
}

}  // namespace config
