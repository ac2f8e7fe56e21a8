/*
 * Holds the out-of-line parts of the value types: names and text forms for directions and points,
 * plus a point's length and its hash-based comparison.
 */
#include "gridlib/GridValues.h"

#include <cmath>

namespace gridlib {

std::string_view SquareCellNeighboursName(std::int32_t value) {
  static constexpr std::string_view kNames[] = {"BottomLeft", "Bottom", "BottomRight", "Right",
                                                "TopRight",   "Top",    "TopLeft",     "Left"};
  if (value < 0 || value >= 8) return {};
  return kNames[value];
}

float Point::magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(sqrMagnitude()))); }

std::string Point::ToString() const { return "(" + std::to_string(X) + ", " + std::to_string(Y) + ")"; }

int Point::CompareTo(const Point& other) const {
  const std::int32_t a = GetHashCode();
  const std::int32_t b = other.GetHashCode();
  if (a < b) return -1;
  if (a > b) return 1;
  // Different points can share a hash: (1, 0) and (0, 397) both give 397, so each compares as -1
  // against the other.
  return *this == other ? 0 : -1;
}

std::string CellSide::ToString() const {
  const std::string_view name = SquareCellNeighboursName(mSideIdx);
  return name.empty() ? std::to_string(mSideIdx) : std::string(name);
}

}  // namespace gridlib
