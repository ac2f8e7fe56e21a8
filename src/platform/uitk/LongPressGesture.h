// A press held on one object: after `trigger` seconds of game time the gesture begins (OnBegin,
// then OnAction) and, with an `interval` above 0, repeats OnAction every `interval` seconds
// until the touch ends (OnEnd, only after a begin). A release before `trigger` is a plain tap:
// nothing is raised. The press is recognised from the host's own touch-begin and touch-end
// events (GObject::OnTouchBegin, OnTouchEnd), the toolkit's one touch model. A grayed,
// untouchable or disposed host starts nothing; destroying the gesture drops its pending calls
// and its listeners.
//
//   platform::LongPressGesture holder(button);
//   holder.interval = 0.5f;
//   holder.OnAction().Add([&](platform::EventContext&) { StarUp(); });
#pragma once

#include <memory>

#include "platform/uitk/UIEvent.h"

namespace platform {

class GObject;
class TimerHandle;

class LongPressGesture {
 public:
  // The hold time before the gesture begins when the owner sets none.
  static constexpr float TRIGGER = 1.5f;

  explicit LongPressGesture(GObject* host);
  ~LongPressGesture();
  LongPressGesture(const LongPressGesture&) = delete;
  LongPressGesture& operator=(const LongPressGesture&) = delete;

  float trigger = TRIGGER;
  float interval = 0.0f;

  EventListener& OnBegin() { return onBegin_; }
  EventListener& OnAction() { return onAction_; }
  EventListener& OnEnd() { return onEnd_; }

  // Ends a press in progress as the finger's lifting does.
  void Cancel() { TouchEnd(); }
  bool Held() const { return touching_; }
  bool Began() const { return began_; }
  GObject* Host() const { return host_; }

 private:
  void TouchBegin();
  void TouchEnd();
  void Fire();
  void Schedule(float seconds);

  GObject* host_;
  std::weak_ptr<GObject> alive_;
  bool owned_ = false;
  int beginId_ = 0, endId_ = 0;
  bool touching_ = false;
  bool began_ = false;
  std::shared_ptr<TimerHandle> timer_;
  EventListener onBegin_, onAction_, onEnd_;
};

}  // namespace platform
