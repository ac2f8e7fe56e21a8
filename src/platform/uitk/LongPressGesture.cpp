#include "platform/uitk/LongPressGesture.h"

#include "platform/uitk/GObject.h"
#include "platform/uitk/Timers.h"

namespace platform {

LongPressGesture::LongPressGesture(GObject* host) : host_(host) {}

LongPressGesture::~LongPressGesture() {
  if (timer_) timer_->Cancel();
}

void LongPressGesture::TouchBegin() {
  if (touching_) return;
  if (!host_ || host_->IsDisposed() || !host_->Touchable() || host_->Grayed()) return;
  touching_ = true;
  began_ = false;
  Schedule(trigger);
}

void LongPressGesture::TouchEnd() {
  if (timer_) timer_->Cancel();
  timer_.reset();
  if (!touching_) return;
  touching_ = false;
  if (began_) {
    began_ = false;
    EventContext context;
    context.sender = host_;
    onEnd_.Call(context);
  }
}

void LongPressGesture::Schedule(float seconds) {
  if (timer_) timer_->Cancel();
  timer_ = Timers::CallLater(seconds, [this] { Fire(); });
}

void LongPressGesture::Fire() {
  if (!touching_) return;
  if (!host_ || host_->IsDisposed()) {
    TouchEnd();
    return;
  }
  EventContext context;
  context.sender = host_;
  if (!began_) {
    began_ = true;
    onBegin_.Call(context);
  }
  // The action may end the press (a refusal, a closed screen): no repeat then.
  onAction_.Call(context);
  if (touching_ && interval > 0.0f) Schedule(interval);
}

}  // namespace platform
