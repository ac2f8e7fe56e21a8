#include "platform/uitk/LongPressGesture.h"

#include "platform/uitk/GObject.h"
#include "platform/uitk/Timers.h"

namespace platform {

LongPressGesture::LongPressGesture(GObject* host) : host_(host) {
  if (!host_) return;
  alive_ = host_->weak_from_this();
  owned_ = !alive_.expired();
  beginId_ = host_->OnTouchBegin().Add([this](EventContext&) { TouchBegin(); });
  endId_ = host_->OnTouchEnd().Add([this](EventContext&) { TouchEnd(); });
}

LongPressGesture::~LongPressGesture() {
  if (timer_) timer_->Cancel();
  // A host owned by a shared pointer may have gone first, its listeners with it; one never
  // owned so is taken to outlive its gesture.
  if (!host_ || (owned_ && alive_.expired())) return;
  host_->OnTouchBegin().Remove(beginId_);
  host_->OnTouchEnd().Remove(endId_);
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
