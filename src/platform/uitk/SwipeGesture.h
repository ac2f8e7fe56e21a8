// A swipe on one object, recognised from the object's own touch events (GObject::OnTouchBegin,
// OnTouchMove, OnTouchEnd) and the stage's touch position: the finger goes down on the host
// (OnBegin), moves (OnMove, Delta() being the displacement since the finger went down) and
// lifts (OnEnd). Only the touch that went down is followed; a grayed host starts nothing
// (an untouchable or disposed one raises no touch events at all). The events' data is the
// gesture itself.
//
//   platform::SwipeGesture swipe(ring);
//   swipe.OnMove().Add([&](platform::EventContext&) { Turn(swipe.Delta()); });
//   // the finger: Stage::Inst().SetTouchPosition(0, x, y); ring->TouchBegin(0); ...
#pragma once

#include <memory>

#include "platform/engine/Vector.h"
#include "platform/uitk/UIEvent.h"

namespace platform {

class GObject;

class SwipeGesture {
 public:
  explicit SwipeGesture(GObject* host);
  ~SwipeGesture();
  SwipeGesture(const SwipeGesture&) = delete;
  SwipeGesture& operator=(const SwipeGesture&) = delete;

  EventListener& OnBegin() { return onBegin_; }
  EventListener& OnMove() { return onMove_; }
  EventListener& OnEnd() { return onEnd_; }

  bool Touching() const { return touchId_ >= 0; }
  Vector2 Delta() const { return delta_; }
  GObject* Host() const { return host_; }

 private:
  void Begin(EventContext& ctx);
  void Move(EventContext& ctx);
  void End(EventContext& ctx);
  Vector2 PositionOf(int touchId) const;
  void Raise(EventListener& event);

  GObject* host_;
  std::weak_ptr<GObject> alive_;
  bool owned_ = false;
  int beginId_ = 0, moveId_ = 0, endId_ = 0;
  int touchId_ = -1;
  Vector2 start_{0, 0};
  Vector2 delta_{0, 0};
  EventListener onBegin_, onMove_, onEnd_;
};

}  // namespace platform
