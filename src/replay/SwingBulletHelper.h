// The arc of a swinging bullet: which way it turns for a shooter's side of the
// field, where it starts, and its start angle and angular speed (degrees, ms).
//
//   std::int32_t dir = replay::SwingBulletHelper::GetDirection(shooter.y);   // 1 below the middle line
#pragma once

#include <cstdint>

#include "platform/engine/Vector.h"

namespace replay {

class SwingBulletHelper {
 public:
  static std::int32_t GetDirection(float shooterPosY) { return shooterPosY < 0 ? 1 : -1; }
  static platform::Vector2 GetPosition(std::int32_t direction) {
    return direction < 1 ? platform::Vector2{0, 6} : platform::Vector2{0, -3};
  }
  static float GetStartAngle(float angle, std::int32_t direction) { return direction < 1 ? 180 - angle / 2 : angle / 2; }
  static float GetAngleSpeed(float angle, std::int32_t direction, float duration) {
    return direction > 0 ? -angle / duration : angle / duration;
  }
};

}  // namespace replay
