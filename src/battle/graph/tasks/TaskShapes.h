// The polygon of the polygon tasks: its vertices as graph files give them and
// the side test that tells a point inside. Included by the task files that
// read polygons; it brings the JSON reader.
//
//   std::vector<platform::Vector2> inPoints;      // filled by ReadPoints in Fields
//   if (InsidePolygon(caster.body.pos, inPoints, enemy.body.pos)) ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/bullet/MathHelper.h"
#include "battle/graph/TaskFields.h"
#include "core/Log.h"
#include "platform/engine/Vector.h"

namespace battle::tasks {

// The convex side test of the movement maths (outside as soon as an edge's sign
// differs from a non-zero sign of the edge before it; no vertices: every point is
// inside), on the point's offset from `center`.
inline bool InsidePolygon(const platform::Vector3& center, const std::vector<platform::Vector2>& points,
                          const platform::Vector3& p) {
  return MathHelper::IsInPolygon(points.data(), static_cast<std::int32_t>(points.size()),
                                 platform::Vector2(p.x - center.x, p.y - center.y));
}

// The polygon's vertices: a literal array of [x, y] or {"x", "y"} (also as
// {"_value": [...]}); graphs keep no variables of this kind.
inline void ReadPoints(graph::TaskFields& f, const char* key, std::vector<platform::Vector2>& points) {
  if (nlohmann::json* sink = f.sink()) {
    nlohmann::json out = nlohmann::json::array();
    for (const platform::Vector2& p : points) out.push_back(nlohmann::json::array({p.x, p.y}));
    (*sink)[key] = std::move(out);
    return;
  }
  const nlohmann::json* source = f.source();
  if (!source || !source->is_object()) return;
  auto it = source->find(key);
  if (it == source->end()) return;
  const nlohmann::json* value = &*it;
  if (value->is_object()) {
    auto v = value->find("_value");
    if (v == value->end()) return;
    value = &*v;
  }
  if (value->is_null()) return;
  if (!value->is_array()) {
    core::Log::Error([&] { return std::string("[GraphTask] ") + key + " is not an array of points; ignored"; });
    return;
  }
  points.clear();
  for (const nlohmann::json& point : *value) points.push_back(graph::ValueFromJson<platform::Vector2>(point));
}

}  // namespace battle::tasks
