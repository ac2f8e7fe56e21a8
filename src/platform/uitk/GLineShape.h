// A shape control that shows one line mesh: a polyline run straight from point to point, of one
// width and one colour, with round or flat end caps. Nothing is drawn; the mesh is kept for
// whoever looks at it. Clear drops the mesh.
//
//   auto shape = std::make_shared<platform::GLineShape>();
//   shape->DrawPolyline({{0, 0}, {100, 40}}, 30, {0, 0, 1, 1}, true);
//   shape->Clear();
#pragma once

#include <vector>

#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"

namespace platform {

class GLineShape : public GGraph {
 public:
  using GGraph::GGraph;
  // Replaces the mesh; fewer than 2 points leave the shape empty.
  void DrawPolyline(std::vector<Vector2> points, float width, UIColor color, bool roundCaps);
  void Clear();
  bool HasMesh() const { return points_.size() >= 2; }
  const std::vector<Vector2>& Points() const { return points_; }
  float LineWidth() const { return lineWidth_; }
  const UIColor& Color() const { return color_; }
  bool RoundCaps() const { return roundCaps_; }
  const char* TypeName() const override { return "GGraph"; }

 private:
  std::vector<Vector2> points_;
  float lineWidth_ = 0;
  UIColor color_;
  bool roundCaps_ = false;
};

}  // namespace platform
