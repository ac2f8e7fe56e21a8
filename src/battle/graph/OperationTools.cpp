/*
 * Computes and compares values by a method chosen at run time. Float and double share one pair of
 * templates, while integers have switches of their own because they must wrap and survive a zero
 * divisor. Vectors are computed component by component, but compared through the single number
 * GetAxisValue takes from each. Nothing here keeps state. A method outside its enum falls past the
 * switch: Operate then gives back `a`, and Compare answers true.
 */
#include "battle/graph/OperationTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Log.h"

namespace battle::graph {

namespace detail_OperationTools {

// The delta scales `b` in the four middle methods only; Set and Remainder ignore it. With a = 2, b
// = 3 and delta 0.5, Add gives 3.5 but Set gives 3. A zero divisor is not caught: floating-point
// division yields an infinity or NaN.
template <class F>
F Operate(F a, F b, OperationMethod method, F delta) {
  switch (method) {
    case OperationMethod::Set:
      return b;
    case OperationMethod::Add:
      return a + b * delta;
    case OperationMethod::Subtract:
      return a - b * delta;
    case OperationMethod::Multiply:
      return a * (b * delta);
    case OperationMethod::Divide:
      return a / (b * delta);
    case OperationMethod::Remainder:
      // fmod takes the sign of `a`: -7.5 by 2 gives -1.5.
      return std::fmod(a, b);
  }
  return a;
}

// The tolerance counts for the two equality methods only, and its edge belongs to "equal". The
// ordering methods are exact, so with 0.05 the values 1.04 and 1.0 are EqualTo and GreaterThan at
// once.
template <class F>
bool Compare(F a, F b, CompareMethod method, F floatingPoint) {
  switch (method) {
    case CompareMethod::EqualTo:
      return std::abs(a - b) <= floatingPoint;
    case CompareMethod::NotEqualTo:
      return std::abs(a - b) > floatingPoint;
    case CompareMethod::GreaterThan:
      return a > b;
    case CompareMethod::LessThan:
      return a < b;
    case CompareMethod::GreaterOrEqualTo:
      return a >= b;
    case CompareMethod::LessOrEqualTo:
      return a <= b;
  }
  return true;
}

// The engine's approximate float equality.
bool Approximately(float a, float b) {
  // The relative tolerance shrinks to 0 along with its operands, and the test is a strict <, so
  // without this floor 0 would not equal 0.
  const float tiny = std::numeric_limits<float>::min() * 8.0f;
  return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), tiny);
}

}  // namespace detail_OperationTools

// Each sign brings its own spaces, ready to stand between two operands; an unknown method gives an
// empty string.
std::string OperationTools::GetOperationString(OperationMethod method) {
  switch (method) {
    case OperationMethod::Set:
      return " = ";
    case OperationMethod::Add:
      return " += ";
    case OperationMethod::Subtract:
      return " -= ";
    case OperationMethod::Multiply:
      return " *= ";
    case OperationMethod::Divide:
      return " /= ";
    case OperationMethod::Remainder:
      return " %= ";
  }
  return {};
}

std::int32_t OperationTools::Operate(std::int32_t a, std::int32_t b, OperationMethod method) {
  // Sums and products wrap as the graphs' 32-bit arithmetic does.
  const auto wrap = [](std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); };
  switch (method) {
    case OperationMethod::Set:
      return b;
    case OperationMethod::Add:
      // Widening one operand makes the whole sum 64-bit, so it can't overflow before `wrap` keeps
      // the low 32 bits: 2147483647 + 1 becomes -2147483648.
      return wrap(std::int64_t{a} + b);
    case OperationMethod::Subtract:
      return wrap(std::int64_t{a} - b);
    case OperationMethod::Multiply:
      // The largest product, INT_MIN squared, is 2^62 and still fits in 64 bits.
      return wrap(std::int64_t{a} * b);
    case OperationMethod::Divide:
      // A zero divisor gives 0; INT_MIN / -1 wraps to INT_MIN (it would trap in C++).
      if (b == 0) return 0;
      return wrap(std::int64_t{a} / b);
    case OperationMethod::Remainder:
      // a - (a / b) * b: a zero divisor gives a; INT_MIN % -1 gives 0.
      if (b == 0) return a;
      // No wrap is needed, as a remainder is never larger in size than `a`. It keeps the sign of
      // `a`: -7 by 2 gives -1.
      return static_cast<std::int32_t>(std::int64_t{a} % b);
  }
  return a;
}

float OperationTools::Operate(float a, float b, OperationMethod method, float delta) {
  return detail_OperationTools::Operate(a, b, method, delta);
}

double OperationTools::Operate(double a, double b, OperationMethod method, double delta) {
  return detail_OperationTools::Operate(a, b, method, delta);
}

platform::Vector3 OperationTools::Operate(platform::Vector3 a, platform::Vector3 b, OperationMethod method, float delta) {
  // Scaled up front for the four arithmetic cases; Set returns the unscaled `b`.
  const platform::Vector3 s(b.x * delta, b.y * delta, b.z * delta);
  switch (method) {
    case OperationMethod::Set:
      return b;
    case OperationMethod::Add:
      return a + s;
    case OperationMethod::Subtract:
      return a - s;
    case OperationMethod::Multiply:
      return {a.x * s.x, a.y * s.y, a.z * s.z};
    case OperationMethod::Divide:
      // A zero component in `s` gives an infinity or NaN on that axis alone.
      return {a.x / s.x, a.y / s.y, a.z / s.z};
    case OperationMethod::Remainder:
      // Vectors have no remainder, so `a` comes back unchanged.
      return a;
  }
  return a;
}

bool OperationTools::Compare(std::int32_t a, std::int32_t b, CompareMethod method) {
  switch (method) {
    case CompareMethod::EqualTo:
      return a == b;
    case CompareMethod::GreaterThan:
      return a > b;
    case CompareMethod::LessThan:
      return a < b;
    case CompareMethod::GreaterOrEqualTo:
      return a >= b;
    case CompareMethod::LessOrEqualTo:
      return a <= b;
    case CompareMethod::NotEqualTo:
      return a != b;
  }
  return true;
}

bool OperationTools::Compare(float a, float b, CompareMethod method, float floatingPoint) {
  return detail_OperationTools::Compare(a, b, method, floatingPoint);
}

bool OperationTools::Compare(double a, double b, CompareMethod method, double floatingPoint) {
  return detail_OperationTools::Compare(a, b, method, floatingPoint);
}

// An unknown axis gives 0 for any vector, which makes any two vectors equal in the vector Compare.
float OperationTools::GetAxisValue(CompareAxis axis, platform::Vector3 v) {
  switch (axis) {
    case CompareAxis::Magnitude:
      return v.Magnitude();
    case CompareAxis::X:
      return v.x;
    case CompareAxis::Y:
      return v.y;
    case CompareAxis::Z:
      return v.z;
  }
  return 0.0f;
}

// Only the chosen axis counts: by X, (3, 0, 0) is greater than (2, 9, 9). Equality uses the fixed
// tolerance of Approximately, since callers pass none here.
bool OperationTools::Compare(platform::Vector3 a, platform::Vector3 b, CompareMethod method, CompareAxis axis) {
  const float x = GetAxisValue(axis, a);
  const float y = GetAxisValue(axis, b);
  switch (method) {
    case CompareMethod::EqualTo:
      return detail_OperationTools::Approximately(x, y);
    case CompareMethod::NotEqualTo:
      return !detail_OperationTools::Approximately(x, y);
    case CompareMethod::GreaterThan:
      return x > y;
    case CompareMethod::LessThan:
      return x < y;
    case CompareMethod::GreaterOrEqualTo:
      return x >= y;
    case CompareMethod::LessOrEqualTo:
      return x <= y;
  }
  return true;
}

}  // namespace battle::graph
