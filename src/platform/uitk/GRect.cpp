#include "platform/uitk/GRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/uitk/GObject.h"

namespace platform {

namespace detail_GRect {

// The object's pivot in its own coordinates and where that pivot stands in its parent's.
Vector2 PivotLocal(const GObject& o) { return {o.PivotX() * o.Width(), o.PivotY() * o.Height()}; }
Vector2 PivotInParent(const GObject& o) {
  const Vector2 pivot = PivotLocal(o);
  return o.PivotAsAnchor() ? Vector2{o.X(), o.Y()} : Vector2{o.X() + pivot.x, o.Y() + pivot.y};
}

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

// A point of the object's coordinates in its parent's: scaled, then turned about the pivot.
Vector2 ToParent(const GObject& o, Vector2 p) {
  const Vector2 pivot = PivotLocal(o);
  const double dx = (p.x - pivot.x) * o.ScaleX(), dy = (p.y - pivot.y) * o.ScaleY();
  const double turn = o.Rotation() * kDegreesToRadians;
  const double c = std::cos(turn), s = std::sin(turn);
  const Vector2 at = PivotInParent(o);
  return {static_cast<float>(at.x + c * dx - s * dy), static_cast<float>(at.y + s * dx + c * dy)};
}

// The inverse: a point of the parent's coordinates in the object's.
Vector2 FromParent(const GObject& o, Vector2 p) {
  const Vector2 at = PivotInParent(o);
  const double turn = o.Rotation() * kDegreesToRadians;
  const double c = std::cos(turn), s = std::sin(turn);
  const double qx = p.x - at.x, qy = p.y - at.y;
  const double rx = c * qx + s * qy, ry = -s * qx + c * qy;
  const Vector2 pivot = PivotLocal(o);
  return {static_cast<float>(o.ScaleX() != 0 ? pivot.x + rx / o.ScaleX() : pivot.x),
          static_cast<float>(o.ScaleY() != 0 ? pivot.y + ry / o.ScaleY() : pivot.y)};
}

// `obj` and its parents, the topmost one (the root) only `withRoot`.
std::vector<const GObject*> Chain(const GObject& obj, bool withRoot) {
  std::vector<const GObject*> chain;
  for (const GObject* o = &obj; o; o = o->Parent()) chain.push_back(o);
  if (!withRoot && !chain.empty()) chain.pop_back();
  return chain;
}

Vector2 Up(const GObject& obj, Vector2 p, bool withRoot) {
  for (const GObject* o : Chain(obj, withRoot)) p = ToParent(*o, p);
  return p;
}

Vector2 Down(const GObject& obj, Vector2 p, bool withRoot) {
  const std::vector<const GObject*> chain = Chain(obj, withRoot);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = FromParent(**it, p);
  return p;
}

}  // namespace detail_GRect

Vector2 LocalToGlobal(const GObject& obj, Vector2 local) { return detail_GRect::Up(obj, local, true); }
Vector2 GlobalToLocal(const GObject& obj, Vector2 global) { return detail_GRect::Down(obj, global, true); }
Vector2 LocalToRoot(const GObject& obj, Vector2 local) { return detail_GRect::Up(obj, local, false); }
Vector2 RootToLocal(const GObject& obj, Vector2 rootPoint) { return detail_GRect::Down(obj, rootPoint, false); }

Rect TransformRect(const GObject& from, const Rect& rect, const GObject* target) {
  // The rectangle's corners through the stage; a turned one gives the box around them.
  Vector2 corners[4] = {{rect.x, rect.y},
                        {rect.x + rect.width, rect.y},
                        {rect.x, rect.y + rect.height},
                        {rect.x + rect.width, rect.y + rect.height}};
  for (Vector2& c : corners) c = LocalToGlobal(from, c);
  // A target scaled to nothing has no coordinates of its own: the stage's stand.
  bool flat = false;
  for (const GObject* o = target; o; o = o->Parent()) flat = flat || o->ScaleX() == 0 || o->ScaleY() == 0;
  if (target && !flat) {
    for (Vector2& c : corners) c = GlobalToLocal(*target, c);
  }
  float left = corners[0].x, top = corners[0].y, right = left, bottom = top;
  for (const Vector2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace platform
