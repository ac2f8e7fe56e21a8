// A player's finger (touch 0) played through the toolkit's touch model, as a touch screen drives
// it: the finger goes down on an object at a stage point (the stage's touch, then the object's
// touch-begin and its parents', as a touch bubbles up; a draggable object starts its drag), moves
// (the stage's and the object's touch-move; the object dragged by the touch follows it, whichever
// object the drag was handed to) and lifts (the stage's and the object's touch-end; the drag ends).
// The object under the finger when it lifts is the stage's touch target, where a drop lands
// (DropOnTouchTarget): the one it went down on, unless the caller names another.
//
//   auto [x, y] = platform::touch::Centre(*card);
//   platform::touch::Down(*card, x, y);
//   platform::touch::MoveTo(*card, x + 40, y);
//   platform::touch::Up(*card, x + 40, y, seat);   // lifted over the seat
#pragma once

#include <utility>

namespace platform {

class GObject;

namespace touch {

// The stage point of an object's own position (its top-left corner, or its pivot when that is
// the anchor), and of its centre, through every parent's position, pivot, scale and rotation
// (LocalToGlobal).
std::pair<float, float> Origin(const GObject& o);
std::pair<float, float> Centre(const GObject& o);

void Down(GObject& target, float x, float y);
void MoveTo(GObject& target, float x, float y);
// `over`: the object under the finger as it lifts (null: the one it went down on).
void Up(GObject& target, float x, float y, GObject* over = nullptr);

// The object whose drag follows touch `touchId` now (the last one whose drag began with that
// touch and still runs), or null. Only objects held by a shared pointer are found.
GObject* DraggedBy(int touchId);
// The object dragged by touch `touchId` moves with it: to where it stood when its drag began
// plus how far the touch (Stage::TouchPosition) moved since in its parent's coordinates, through
// GObject::DragTo: the point it was held by stays under the finger.
void Follow(int touchId);
// Where a drag began (GObject::StartDrag keeps it here).
void NoteDragStart(GObject& o, int touchId);

}  // namespace touch
}  // namespace platform
