// Float vectors of the engine: Vector2 (screen positions, pointer deltas),
// Vector3 (positions, directions, scales) and Vector4. Single precision; == is
// the engine's tolerant comparison (squared distance below 1e-10).
//
//   platform::Vector3 p = platform::Vector3(1, 2, 3) + platform::Vector3::Up() * 2.0f;
//   float d = platform::Vector3::Distance(p, platform::Vector3::Zero());
#pragma once

#include <cmath>
#include <string>

namespace platform {

// Declared early because Vector2 takes a Vector3 in a constructor; that constructor is defined
// below Vector3, once its members are known.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Drops z, as the engine's conversion does.
  explicit constexpr Vector2(const Vector3& v);

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }

  // Enough for comparing lengths without the square root: (3, 4) gives 25. Components beyond about
  // 1.8e19 overflow the float to infinity.
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // The unit vector in this direction; zero for vectors shorter than 1e-5.
  Vector2 Normalized() const {
    const float m = Magnitude();
    // The threshold avoids dividing by a tiny or zero length: (3, 4) has m = 5 and gives (0.6,
    // 0.8). A NaN length fails the comparison too and gives zero.
    return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // The clamp keeps the result on the segment: from (0, 0) to (10, 20), t = 0.25 gives (2.5, 5)
    // and t = 1.5 gives (10, 20).
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // "(x, y)" with two decimals, the engine's text form.
  std::string ToString() const;

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  // Equal means less than about 1e-5 apart, so x = 0 and x = 0.000005 match (2.5e-11). This is not
  // transitive: steps of 0.000008 match pairwise, yet 0 and 0.000016 do not. A vector holding NaN
  // equals nothing, itself included.
  friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
  friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

// Vector2 converts to this implicitly but back only explicitly, since going back loses z. A mixed
// sum therefore takes the Vector3 operator: Vector2(1, 2) + Vector3(0, 0, 5) is (1, 2, 5).
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // z = 0, as the engine's implicit conversion does.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT(google-explicit-constructor)

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // The unit vector in this direction; zero for vectors shorter than 1e-5.
  Vector3 Normalized() const {
    const float m = Magnitude();
    // A caller that needs a direction has to allow for the zero result: (0, 3, 4) gives (0, 0.6,
    // 0.8), but (0, 0, 0) stays zero.
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
  }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: Cross(Right(), Up()) is (0, 0, 1), which is
  // Forward(), and swapping them gives (0, 0, -1). Parallel inputs give zero up to rounding.
  static Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
  // Component-wise product.
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // "(x, y, z)" with two decimals, the engine's text form.
  std::string ToString() const;

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  // The tolerance covers the three axes together: a difference of 0.000006 on one axis passes
  // (3.6e-11), the same difference on all three does not (1.08e-10).
  friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
  friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

// Stands here because it reads Vector3's members; constexpr makes it implicitly inline, so several
// sources can include the header.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  // One tolerance over four components, so w counts as much as x, y and z.
  friend bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
  friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

}  // namespace platform
