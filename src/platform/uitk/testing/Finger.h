// A finger for tests, played through the toolkit's one touch model: touch 0 is put at a
// stage point, then the object's touch-begin, touch-move or touch-end event runs (its
// listeners read the point through Stage::TouchPosition).
//
//   platform::finger::Down(area, 10, 20);
//   platform::finger::MoveTo(area, 60, 20);
//   platform::finger::Up(area, 60, 20);
#pragma once

#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"

namespace platform::finger {

inline void Down(GObject* target, float x, float y) {
  Stage::Inst().SetTouchPosition(0, x, y);
  target->TouchBegin(0);
}

inline void MoveTo(GObject* target, float x, float y) {
  Stage::Inst().SetTouchPosition(0, x, y);
  target->TouchMove(0);
}

inline void Up(GObject* target, float x, float y) {
  Stage::Inst().SetTouchPosition(0, x, y);
  target->TouchEnd(0);
}

}  // namespace platform::finger
