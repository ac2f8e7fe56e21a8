// The stage's touch-move and touch-end events (touch 0), beside its touch-begin event
// (Stage::OnTouchBegin): a finger moving or lifting anywhere on the stage, at a stage position.
// Tests play the finger with Move and End.
//
//   int id = platform::StageTouches::OnTouchEnd().Add([](platform::EventContext&) { ... });
//   platform::StageTouches::End(300, 420);   // touch 0 now at (300, 420); the listeners run
#pragma once

#include "platform/uitk/UIEvent.h"

namespace platform {

class StageTouches {
 public:
  static EventListener& OnTouchMove();
  static EventListener& OnTouchEnd();
  // Touch 0 moves to the stage position, then the listeners run. Ignored while input is off.
  static void Move(float x, float y);
  static void End(float x, float y);
};

}  // namespace platform
