// How a replayed bullet turns while it flies: a MoveDirectionMode and its value, read from a
// CombatBullet's Rotation text "Mode#Value" (the mode by name or number). RotationMode tells the
// follow-the-direction marker of rotation columns from a turning rate.
//
//   auto s = config::MoveRotationSetting::Parse("Rotate#90");   // {Rotate, 90}
//   bool faces = config::RotationMode::IsFollowDir(-9999.0f);    // true
#pragma once

#include <string_view>

#include "config/MoveDirectionMode.h"

namespace config {

struct MoveRotationSetting {
  MoveDirectionMode Mode = MoveDirectionMode::None;
  float Value = 0.0f;

  // Malformed modes read as None and malformed values as 0; never throws.
  static MoveRotationSetting Parse(std::string_view raw);
};

struct RotationMode {
  static constexpr float FollowDir = -9999.0f;
  static bool IsFollowDir(float rotation) { return rotation < FollowDir + 0.001f; }
};

}  // namespace config
