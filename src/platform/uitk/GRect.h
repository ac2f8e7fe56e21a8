// Rectangles between the toolkit's objects: a rectangle given in one object's coordinates, in
// another's. An object's origin lies at its position in its parent (the pivot's point when the
// pivot is the anchor) and its scale stretches what it holds.
//
//   platform::Rect r = platform::TransformRect(*cell, {0, 0, cell->Width(), cell->Height()}, tip.get());
#pragma once

namespace platform {

class GObject;

// A rectangle: its top-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

// `rect` of `from`'s coordinates in `target`'s (null: the root's).
Rect TransformRect(const GObject& from, const Rect& rect, const GObject* target);

}  // namespace platform
