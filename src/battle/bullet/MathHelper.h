// Small geometry and smoothing functions of the battle: yaws (radians from +y
// toward +x, direction (sin, cos)), sectors, polygons and a frame-rate
// independent spring. Pure, except RandomDir, which draws from the generator
// it is given (the engine's shared one in the battle).
//
//   float yaw = battle::MathHelper::DirToYaw(bullet.actor.move.dir);
//   bool in = battle::MathHelper::IsInAngle(yaw, toTarget, 0.5f);
#pragma once

#include <cstdint>

#include "platform/engine/Vector.h"

namespace battle {

class IRandomSource;

class MathHelper {
 public:
  // `offset` decays toward 0, losing the fraction strength * ft per interval ft.
  static float SpringDampen(float offset, float strength, float deltaTime, float ft);
  // atan2(x, y) in radians; z is ignored.
  static float DirToYaw(platform::Vector3 vector);
  static void Yaw2Dir(float yaw, float& x, float& z);
  // Into [-pi, pi]; both ends stay as they are.
  static float NormalizeYaw(float yaw);
  // The vector's yaw lies within `rad` (half-angle, radians) of `yaw`.
  static bool IsInAngle(float yaw, platform::Vector3 vector, float rad);
  // `dir` turned by a uniform angle within +-maxAngle degrees.
  static platform::Vector2 RandomDir(platform::Vector2 dir, float maxAngle, IRandomSource& random);
  // `dir` turned by maxAngle degrees (positive: from +y toward +x).
  static platform::Vector2 RotationDir(platform::Vector2 dir, float maxAngle);
  // Sign test over the first `len` corners (convex polygons, either winding).
  static bool IsInPolygon(const platform::Vector2* vcs, std::int32_t len, platform::Vector2 pos);
  static float Cross(platform::Vector2 a, platform::Vector2 b);
  // The angle between vec - origin and dir is at most angleLimit degrees.
  static bool IsPointInCircularSector(platform::Vector3 vec, platform::Vector3 origin, platform::Vector3 dir, float angleLimit);
  // As above for vecDir, and its squared length is at most `radius` (a squared radius).
  static bool IsPointInCircularSector(float radius, platform::Vector3 vecDir, platform::Vector3 dir, float angleLimit);
  static platform::Vector2 GetAngleDir(float angleRad);
  // Unsigned degrees between two vectors; 0 when either is (nearly) zero.
  static float Angle(platform::Vector3 a, platform::Vector3 b);
};

}  // namespace battle
