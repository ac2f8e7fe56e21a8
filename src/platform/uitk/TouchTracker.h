// The touch-begin, touch-move and touch-end events of one object. The stand-in has no touch
// routing of its own, so the owner (or a test standing in for the finger) reports the finger
// at a stage point through TouchBegin, TouchMove and TouchEnd: the point becomes the stage's
// touch 0 position, which the listeners read. A grayed, untouchable or disposed host starts
// nothing; moves and the end reach the listeners only while a touch is down (captured).
//
//   platform::TouchTracker area(touchGraph);
//   area.OnTouchMove().Add([](platform::EventContext&) { Follow(platform::Stage::Inst().TouchPosition(0)); });
#pragma once

#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIEvent.h"

namespace platform {

class TouchTracker {
 public:
  explicit TouchTracker(GObject* host) : host_(host) {}
  TouchTracker(const TouchTracker&) = delete;
  TouchTracker& operator=(const TouchTracker&) = delete;

  EventListener& OnTouchBegin() { return onBegin_; }
  EventListener& OnTouchMove() { return onMove_; }
  EventListener& OnTouchEnd() { return onEnd_; }

  void TouchBegin(float x, float y) {
    if (!host_ || host_->IsDisposed() || !host_->Touchable() || host_->Grayed()) return;
    down_ = true;
    Raise(onBegin_, x, y);
  }
  void TouchMove(float x, float y) {
    if (down_) Raise(onMove_, x, y);
  }
  void TouchEnd(float x, float y) {
    if (!down_) return;
    down_ = false;
    Raise(onEnd_, x, y);
  }
  bool Down() const { return down_; }
  GObject* Host() const { return host_; }

 private:
  void Raise(EventListener& event, float x, float y) {
    Stage::Inst().SetTouchPosition(0, x, y);
    EventContext ctx;
    ctx.sender = host_;
    ctx.initiator = host_;
    event.Call(ctx);
  }

  GObject* host_;
  bool down_ = false;
  EventListener onBegin_, onMove_, onEnd_;
};

}  // namespace platform
