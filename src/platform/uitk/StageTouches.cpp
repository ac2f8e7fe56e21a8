/*
 * Moves or lifts touch 0 on the stage, storing the new position before the listeners run so that
 * they can read it from Stage; both calls are ignored while the stage is untouchable.
 */
#include "platform/uitk/StageTouches.h"

#include "platform/uitk/Stage.h"

namespace platform {

EventListener& StageTouches::OnTouchMove() {
  static EventListener listener;
  return listener;
}

EventListener& StageTouches::OnTouchEnd() {
  static EventListener listener;
  return listener;
}

void StageTouches::Move(float x, float y) {
  if (!Stage::Inst().Touchable()) return;
  Stage::Inst().SetTouchPosition(0, x, y);
  EventContext ctx;
  OnTouchMove().Call(ctx);
}

void StageTouches::End(float x, float y) {
  if (!Stage::Inst().Touchable()) return;
  Stage::Inst().SetTouchPosition(0, x, y);
  EventContext ctx;
  OnTouchEnd().Call(ctx);
}

}  // namespace platform
