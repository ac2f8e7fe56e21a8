/*
 * Stores the pane's new position before raising its event, so handlers read the new value.
 */
#include "platform/uitk/GScrollComponent.h"

namespace platform {

void ScrollPane::SetPosX(float x, bool ani) {
  lastAnimated_ = ani;
  if (x == posX_) return;
  posX_ = x;
  EventContext context;
  context.sender = owner_;
  context.initiator = owner_;
  onScroll_.Call(context);
}

}  // namespace platform
