// A swipe on one object: the finger goes down (OnBegin), moves (OnMove, each carrying the
// displacement since the finger went down) and leaves (OnEnd). The stand-in has no touch
// routing of its own, so the owner (or a test standing in for the finger) reports the touch
// through TouchBegin, TouchMove and TouchEnd. A grayed, untouchable or disposed host starts
// nothing. The events' data is the gesture itself; Delta() is the displacement so far.
//
//   platform::SwipeGesture swipe(ring);
//   swipe.OnMove().Add([&](platform::EventContext& ctx) { Turn(swipe.Delta()); });
#pragma once

#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIEvent.h"

namespace platform {

class SwipeGesture {
 public:
  explicit SwipeGesture(GObject* host) : host_(host) {}
  SwipeGesture(const SwipeGesture&) = delete;
  SwipeGesture& operator=(const SwipeGesture&) = delete;

  EventListener& OnBegin() { return onBegin_; }
  EventListener& OnMove() { return onMove_; }
  EventListener& OnEnd() { return onEnd_; }

  void TouchBegin() {
    if (!host_ || host_->IsDisposed() || !host_->Touchable() || host_->Grayed()) return;
    touching_ = true;
    delta_ = {0, 0};
    Raise(onBegin_);
  }
  // The finger now lies (dx, dy) from where it went down.
  void TouchMove(float dx, float dy) {
    if (!touching_) return;
    delta_ = {dx, dy};
    Raise(onMove_);
  }
  void TouchEnd() {
    if (!touching_) return;
    touching_ = false;
    Raise(onEnd_);
  }
  bool Touching() const { return touching_; }
  Vector2 Delta() const { return delta_; }
  GObject* Host() const { return host_; }

 private:
  void Raise(EventListener& event) {
    EventContext ctx;
    ctx.sender = host_;
    ctx.initiator = host_;
    ctx.data = this;
    event.Call(ctx);
  }

  GObject* host_;
  bool touching_ = false;
  Vector2 delta_{0, 0};
  EventListener onBegin_, onMove_, onEnd_;
};

}  // namespace platform
