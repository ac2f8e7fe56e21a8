// A bullet of a replayed fight (CombatBullet rows by ID; registered as Tables::CombatBullet),
// with its Rotation text parsed once.
//
//   config::MoveRotationSetting turn = row->GetRotationSetting();
#pragma once

#include <optional>

#include "config/MoveRotationSetting.h"
#include "config/gen/CombatBulletGen.h"

namespace config {

class CombatBullet : public CombatBulletGen {
 public:
  const MoveRotationSetting& GetRotationSetting() const;

 private:
  mutable std::optional<MoveRotationSetting> rotation_;
};

}  // namespace config
