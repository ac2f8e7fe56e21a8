// Float helpers with the engine's rules: single precision throughout, rounding
// half to even, and the engine's tolerance for "approximately equal".
//
//   int cells = platform::Mathf::RoundToInt(width / cellSize);   // 2.5f -> 2, 3.5f -> 4
//   if (platform::Mathf::Approximately(axis, 0.0f)) return;
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

struct Mathf {
  static constexpr float PI = 3.14159274f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float (a subnormal), as the engine defines it.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  // Rounds to the nearest integer (a value halfway between two goes to the even one), as an
  // int. NaN and values outside the int range give INT_MIN, the
  // value the engine's conversion produces for them.
  static int RoundToInt(float f) { return ToIntOrMin(std::nearbyint(f)); }
  static int FloorToInt(float f) { return ToIntOrMin(std::floor(f)); }
  static int CeilToInt(float f) { return ToIntOrMin(std::ceil(f)); }

  static float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Moves `current` towards `target` by critically damped smoothing over about `smoothTime`
  // seconds, keeping the speed in `velocity` between calls; never past the target.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((target - current > 0.0f) == (output > target)) {
      output = target;
      velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
  }
  // Where value lies between a and b, as 0..1; 0 when a equals b.
  static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
  // Loops t into 0..length (t = 5.5, length = 2 gives 1.5; negative t wraps from the top).
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // True when a and b differ by less than a millionth of the larger magnitude,
  // or by less than 8 times the smallest float near zero.
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }

 private:
  static int ToIntOrMin(float f) {
    // 2^31 is exactly representable; anything at or above it, below -2^31, or NaN is out of range.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
  }
};

}  // namespace platform
