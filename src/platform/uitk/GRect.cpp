#include "platform/uitk/GRect.h"

#include "platform/uitk/GObject.h"

namespace platform {

namespace detail_GRect {

// A point of `obj`'s coordinates in its root's, and the scale from the one to the other.
void ToRoot(const GObject* obj, float& x, float& y, float& sx, float& sy) {
  sx = 1;
  sy = 1;
  for (const GObject* o = obj; o; o = o->Parent()) {
    x = o->X() + x * o->ScaleX();
    y = o->Y() + y * o->ScaleY();
    sx *= o->ScaleX();
    sy *= o->ScaleY();
  }
}

}  // namespace detail_GRect

Rect TransformRect(const GObject& from, const Rect& rect, const GObject* target) {
  float x = rect.x, y = rect.y, sx = 1, sy = 1;
  detail_GRect::ToRoot(&from, x, y, sx, sy);
  const Rect out{x, y, rect.width * sx, rect.height * sy};
  if (!target) return out;
  float ox = 0, oy = 0, tx = 1, ty = 1;
  detail_GRect::ToRoot(target, ox, oy, tx, ty);
  // A target scaled to nothing has no coordinates of its own: the root's stand.
  if (tx == 0 || ty == 0) return out;
  return {(x - ox) / tx, (y - oy) / ty, out.width / tx, out.height / ty};
}

}  // namespace platform
