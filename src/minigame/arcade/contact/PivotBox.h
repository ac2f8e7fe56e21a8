// The contact test of the arcade games that compare boxes around their pivots: a box's left
// edge is x - width * pivot x and its top edge y - height * pivot y; two boxes touch when they
// overlap strictly on both axes (touching edges do not count).
//
//   if (contact::PivotBoxesOverlap(item, player)) ...
#pragma once

#include "platform/uitk/GObject.h"

namespace minigame::contact {

inline bool PivotBoxesOverlap(float x1, float y1, float width1, float height1, float anchorX1, float anchorY1, float x2, float y2,
                              float width2, float height2, float anchorX2, float anchorY2) {
  const float l1 = x1 - width1 * anchorX1, t1 = y1 - height1 * anchorY1;
  const float l2 = x2 - width2 * anchorX2, t2 = y2 - height2 * anchorY2;
  return l1 < l2 + width2 && l2 < l1 + width1 && t1 < t2 + height2 && t2 < t1 + height1;
}

// False when either is missing.
inline bool PivotBoxesOverlap(const platform::GObject* a, const platform::GObject* b) {
  if (!a || !b) return false;
  return PivotBoxesOverlap(a->X(), a->Y(), a->Width(), a->Height(), a->PivotX(), a->PivotY(), b->X(), b->Y(), b->Width(),
                           b->Height(), b->PivotX(), b->PivotY());
}

}  // namespace minigame::contact
