/*
 * Converts rotations between Euler angles, axis and angle, and quaternion form, and measures the
 * angle between two of them. Euler and EulerAngles must agree on the product Ry * Rx * Rz, so a
 * change to the order in one needs the same change in the other. Lengths too small to divide by
 * yield the identity rather than infinities or NaN.
 */
#include "platform/engine/Quaternion.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Mathf.h"

namespace platform {

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
  const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
  const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
  const float sx = std::sin(hx), cx = std::cos(hx);
  const float sy = std::sin(hy), cy = std::cos(hy);
  const float sz = std::sin(hz), cz = std::cos(hz);
  // Ry * Rx * Rz expanded.
  return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz, cx * cy * cz + sx * sy * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  // Dividing the conjugate by the squared length also inverts a quaternion that is not of unit
  // length.
  const float n = Dot(q, q);
  if (n <= 0.0f) return Identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from pushing
  // acos out of its domain.
  const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  // The cut-off reads angles below about 0.16 degrees as exactly 0.
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const {
  const float m = std::sqrt(Dot(*this, *this));
  if (m < 1e-5f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

namespace detail_Quaternion {
float To360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // A tiny negative such as -1e-6 rounds to 360 when 360 is added, so it is folded back to 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace detail_Quaternion

Vector3 Quaternion::EulerAngles() const {
  const Quaternion q = Normalized();
  // Rows and columns of the rotation matrix of Ry * Rx * Rz that the angles come from.
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ax, ay, az;
  ax = std::asin(sinX);
  if (std::fabs(sinX) < 0.9999995f) {
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: y and z turn about the same axis; give it all to y.
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    ay = std::atan2(-m20, m00);
    // Only the difference of y and z survives here when looking down: Euler(90, 50, 20) reads back
    // as about (90, 30, 0).
    az = 0.0f;
  }
  using detail_Quaternion::To360;
  return {To360(ax * Mathf::Rad2Deg), To360(ay * Mathf::Rad2Deg), To360(az * Mathf::Rad2Deg)};
}

std::string Quaternion::ToString() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
  return buf;
}

}  // namespace platform
