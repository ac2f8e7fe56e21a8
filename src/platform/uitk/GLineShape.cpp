/*
 * Keeps the last polyline given as the mesh, or none when the points make no segment.
 */
#include "platform/uitk/GLineShape.h"

#include <utility>

namespace platform {

void GLineShape::DrawPolyline(std::vector<Vector2> points, float width, UIColor color, bool roundCaps) {
  if (points.size() < 2) {
    Clear();
    return;
  }
  points_ = std::move(points);
  lineWidth_ = width;
  color_ = color;
  roundCaps_ = roundCaps;
}

// The colour keeps its last value.
void GLineShape::Clear() {
  points_.clear();
  lineWidth_ = 0;
  roundCaps_ = false;
}

}  // namespace platform
