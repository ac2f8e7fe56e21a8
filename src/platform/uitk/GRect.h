// Rectangles between the toolkit's objects: a rectangle given in one object's coordinates, in
// another's. An object's origin lies at its position in its parent (the pivot's point when the
// pivot is the anchor) and its scale and rotation act about its pivot; a rectangle that ends up
// turned gives the box around it.
//
//   platform::Rect r = platform::TransformRect(*cell, {0, 0, cell->Width(), cell->Height()}, tip.get());
//
// Points between an object, its root and the stage, through every parent's position, pivot,
// scale and rotation:
//
//   platform::Vector2 at = platform::GlobalToLocal(*panel, platform::LocalToGlobal(*icon, {0, 0}));
#pragma once

#include "platform/engine/Vector.h"

namespace platform {

class GObject;

// A rectangle: its top-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

// `rect` of `from`'s coordinates in `target`'s (null: the root's).
Rect TransformRect(const GObject& from, const Rect& rect, const GObject* target);

// A point of `obj`'s own coordinates (its top-left corner is 0, 0) on the stage, and back. Each
// object stands at its position in its parent (the pivot's point when the pivot is the anchor)
// and is scaled and turned (Rotation, clockwise) about its pivot. An object scaled to nothing
// along an axis has no coordinates of its own there: the point falls on its pivot.
Vector2 LocalToGlobal(const GObject& obj, Vector2 local);
Vector2 GlobalToLocal(const GObject& obj, Vector2 global);
// The same between `obj` and its root, the topmost component it stands under (the stage's root
// for an object on the stage), in the root's own coordinates.
Vector2 LocalToRoot(const GObject& obj, Vector2 local);
Vector2 RootToLocal(const GObject& obj, Vector2 rootPoint);

}  // namespace platform
