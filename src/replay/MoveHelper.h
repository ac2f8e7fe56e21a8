// Stepping and turning the replay's moving units: a unit walks toward its
// destination at its speed and stops one step after it arrives; it turns by its
// rotation setting (spin, face the direction, or flip the sprite).
//
//   platform::Vector2 moved = replay::MoveHelper::Moving(npc, world.Time().DeltaTime());
//   replay::MoveHelper::Rotate(bullet, dt, moved, setting);
#pragma once

#include "config/MoveRotationSetting.h"
#include "platform/engine/Vector.h"

namespace replay {

class IMovable;

class MoveHelper {
 public:
  // The displacement applied this step.
  static platform::Vector2 Moving(IMovable& entity, float deltaTime);
  static void Rotate(IMovable& entity, float deltaTime, platform::Vector2 direction, const config::MoveRotationSetting& rotation);
  // Signed angles in degrees from the right (positive above) and from up (positive to the left).
  static float GetRotationFromRight(platform::Vector3 dir);
  static float GetRotationFromUp(platform::Vector3 dir);
};

// Positions closer than PositionEqualThreshold on each axis count as equal.
class EqualityComparer {
 public:
  static bool EqualsPos(platform::Vector2 pos1, platform::Vector2 pos2);
  static bool EqualsPos(float pos1, float pos2);
};

}  // namespace replay
