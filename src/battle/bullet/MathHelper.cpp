/*
 * Computes yaws, turned directions, sector and polygon tests and spring damping as stateless
 * functions on plain vectors. Yaws come from atan2(x, y), so 0 points along +y and positive angles
 * lean toward +x; going back, the sine fills the first component and the cosine the second. The
 * functions that turn or build a Vector2 direction end in one normalising helper. Both sector
 * tests rest on Angle, which works in degrees, while the yaw functions work in radians.
 */
#include "battle/bullet/MathHelper.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleRandom.h"

namespace battle {

namespace detail_MathHelper {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;

platform::Vector2 Normalised(float x, float y) {
  const float m = std::sqrt(x * x + y * y);
  // Lengths of 1e-5 or less become the zero vector instead of being divided by a tiny number.
  return m > 1e-5f ? platform::Vector2(x / m, y / m) : platform::Vector2::Zero();
}
}  // namespace detail_MathHelper

float MathHelper::SpringDampen(float offset, float strength, float deltaTime, float ft) {
  // The power is (1 - strength * ft)^(deltaTime / ft), the share of the offset that remains.
  // Offset 10 with strength 0.5 and ft 1 leaves 5 after a deltaTime of 1 and 2.5 after 2, the same
  // as two steps of 1.
  float t = 1.0f - std::pow(1.0f / (1.0f - strength * ft), -deltaTime / ft);
  // A negative strength makes t negative; the clamp then leaves the offset as it is instead of
  // letting it grow.
  t = std::clamp(t, 0.0f, 1.0f);
  return offset + (0.0f - offset) * t;
}

float MathHelper::DirToYaw(platform::Vector3 vector) { return std::atan2(vector.x, vector.y); }

void MathHelper::Yaw2Dir(float yaw, float& x, float& z) {
  x = std::sin(yaw);
  z = std::cos(yaw);
}

float MathHelper::NormalizeYaw(float yaw) {
  using namespace detail_MathHelper;
  while (yaw < -kPi) yaw += kTwoPi;
  while (yaw > kPi) yaw -= kTwoPi;
  return yaw;
}

bool MathHelper::IsInAngle(float yaw, platform::Vector3 vector, float rad) {
  // Wrapping the difference lets yaws on both sides of the pi seam count as close: 3.0 against
  // -3.0 gives 6.0, which wraps to about -0.283.
  const float d = NormalizeYaw(yaw - std::atan2(vector.x, vector.y));
  return -rad <= d && d <= rad;
}

platform::Vector2 MathHelper::RandomDir(platform::Vector2 dir, float maxAngle, IRandomSource& random) {
  using namespace detail_MathHelper;
  const float a = std::atan2(dir.x, dir.y) * kRad2Deg;
  const float theta = random.Range(a - maxAngle, a + maxAngle) * kDeg2Rad;
  return Normalised(std::sin(theta), std::cos(theta));
}

platform::Vector2 MathHelper::RotationDir(platform::Vector2 dir, float maxAngle) {
  using namespace detail_MathHelper;
  // A zero dir has atan2 0 and so counts as pointing along +y; turned by 90 it gives (1, 0).
  const float theta = (std::atan2(dir.x, dir.y) * kRad2Deg + maxAngle) * kDeg2Rad;
  return Normalised(std::sin(theta), std::cos(theta));
}

bool MathHelper::IsInPolygon(const platform::Vector2* vcs, std::int32_t len, platform::Vector2 pos) {
  int previous = 0;
  for (std::int32_t i = 0; i < len; ++i) {
    const platform::Vector2 a = vcs[i];
    const platform::Vector2 b = vcs[(i + 1) % len];
    // The sign tells on which side of the edge a-b the point lies; the index wraps so that the
    // last edge closes the polygon.
    const float c = (a.x - pos.x) * (b.y - pos.y) - (a.y - pos.y) * (b.x - pos.x);
    const int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
    if (previous != 0 && s != previous) return false;
    previous = s;
  }
  return true;
}

float MathHelper::Cross(platform::Vector2 a, platform::Vector2 b) { return a.x * b.y - a.y * b.x; }

float MathHelper::Angle(platform::Vector3 a, platform::Vector3 b) {
  const float d = std::sqrt((a.x * a.x + a.y * a.y + a.z * a.z) * (b.x * b.x + b.y * b.y + b.z * b.z));
  if (d < 1e-15f) return 0.0f;
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  return std::acos(std::clamp(dot / d, -1.0f, 1.0f)) * detail_MathHelper::kRad2Deg;
}

bool MathHelper::IsPointInCircularSector(platform::Vector3 vec, platform::Vector3 origin, platform::Vector3 dir,
                                         float angleLimit) {
  return Angle({vec.x - origin.x, vec.y - origin.y, vec.z - origin.z}, dir) <= angleLimit;
}

bool MathHelper::IsPointInCircularSector(float radius, platform::Vector3 vecDir, platform::Vector3 dir, float angleLimit) {
  const float sq = vecDir.x * vecDir.x + vecDir.y * vecDir.y + vecDir.z * vecDir.z;
  if (sq > radius) return false;
  return Angle(vecDir, dir) <= angleLimit;
}

platform::Vector2 MathHelper::GetAngleDir(float angleRad) {
  return detail_MathHelper::Normalised(std::sin(angleRad), std::cos(angleRad));
}

}  // namespace battle
