/*
 * Turns a player's drag or release into events; the clamped value is stored first, so OnChanged
 * handlers can read it.
 */
#include "platform/uitk/GSlider.h"

#include <algorithm>

namespace platform {

bool GSlider::Drag(double value) {
  if (!Touchable() || !canDrag_) return false;
  SetValue(std::clamp(value, Min(), Max()));
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onChanged_.Call(ctx);
  return true;
}

void GSlider::ReleaseGrip() {
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onGripTouchEnd_.Call(ctx);
}

}  // namespace platform
